#pragma once

#include "objects/CompareKeys.h"
#include "objects/ObjectCollection.h"
#include "platform/rtl/Types.h"

#include <functional>
#include <typeinfo>
#include <vector>

// A notifying collection kept in the order of Compare and searched by binary search.
// With duplicates off an item whose key is present is refused (Insert answers -1 and
// the caller keeps the item). In the unsorted mode it is a plain list searched from
// the first item.
//
// Every stream form with a header is followed by two raw bytes, Duplicates and
// Unsorted; the uniform forms carry no flags. The XML form adds the Boolean
// "Duplicates" to the collection's element.
class TCustomSortedCollection : public TNotifyObjectCollection {
    KELVO_STREAMABLE(TCustomSortedCollection, TNotifyObjectCollection)

    // Duplicates on.
    explicit TCustomSortedCollection(Integer aLimit = 0, Integer aDelta = 0);

    // The key of Item: the item itself unless overridden.
    virtual TSortKey KeyOf(const TStreamableObject* item) const { return item; }
    // Re-sorts every item (stable: equal keys latest first, as inserting them one by one
    // would place them); with duplicates off the duplicates are freed.
    virtual void Rebuild();
    // < 0: Key1 sorts before Key2, 0 equal, > 0 after. The base answers -1.
    virtual Integer Compare(TSortKey key1, TSortKey key2) const;

    // Found: True with its index (with duplicates on the first of the equal items).
    // Not found: the insertion point (sorted) or -1 (unsorted).
    bool Search(TSortKey key, Integer& index) const override;
    // The index of Item's key, or -1.
    Integer FindIndex(const TStreamableObject* item) const;
    // The index where the item went, or -1 when it was refused. No item (in the
    // sorted mode) raises ECollectionError -1.
    Integer Insert(TStreamableObject* item) override;

    bool GetDuplicates() const { return FDuplicates; }
    // Switching duplicates off rebuilds (and frees the duplicates).
    void SetDuplicates(bool value);
    bool GetSorted() const { return !FUnsorted; }
    // Rebuilds, also when the mode does not change.
    void SetSorted(bool value);

    // Every loading form keeps the stored order of items with equal keys.
    void Load(TObjectStream& reader) override;
    void LoadLegacy(TObjectStream& reader) override;
    void LoadVariant(TObjectStream& reader) override;
    void LoadShort(TObjectStream& reader) override;
    void LoadSkippable(TObjectStream& reader) override;
    void LoadXml(TXmlCursor& cursor) override;
    void LoadUniform(const TStreamableClass& itemClass, TObjectStream& reader) override;
    void Store(TObjectStream& writer) override;
    void StoreShort(TObjectStream& writer) override;
    void StoreFlagged(TObjectStream& writer) override;
    void StoreSkippable(TObjectStream& writer) override;

protected:
    void StoreXmlFields(TXmlCursor& cursor) override;
    void LoadXmlFields(TXmlNode element) override;
    void BeforeCopyItems(TObjectCollection& dest) const override;
    void AfterCopyItems(TObjectCollection& dest) const override;
    // The binary search of the sorted mode. A descendant whose compare is fixed may
    // override it with SearchSortedBy and that compare, so that no probe makes a
    // virtual call; it must answer as Compare(KeyOf(item), key) would.
    virtual bool SearchSorted(TSortKey key, Integer& index) const;
    // The first item that does not sort before Key by ItemCompare(item, key): with
    // duplicates on the first of the equal items, with duplicates off the one equal
    // item. Found when that item compares equal.
    template <typename TItemCompare>
    bool SearchSortedBy(TSortKey key, Integer& index, TItemCompare itemCompare) const;
    // Whether this object is a TClass itself: a descendant may have a KeyOf or Compare of
    // its own, which the search of TClass knows nothing of.
    template <class TClass>
    bool IsExactly() const { return typeid(*this) == typeid(TClass); }

private:
    // Items of a file go in with duplicates on, so that none of them is lost, and
    // each one after those with an equal key; the two flag bytes follow the items.
    template <typename TLoadItems>
    void LoadWithFlags(TObjectStream& reader, TLoadItems loadItems);
    // Runs LoadItems with every insertion placed after the items of an equal key.
    template <typename TLoadItems>
    void InStoredOrder(TLoadItems loadItems);
    // Where a loaded item with Key goes: after every item that does not sort after it.
    Integer StoredOrderIndex(TSortKey key) const;
    void ReadFlags(TObjectStream& reader);
    // Where an item with Key goes; False when duplicates are off and Key is present.
    bool FindPlace(TSortKey key, Integer& index) const;
    void WriteFlags(TObjectStream& writer) const;
    // An item of a rebuild with its key, asked once.
    struct TKeyedSlot {
        TSortKey Key;
        TStreamableObject* Item;
    };
    static std::vector<TStreamableObject*> ItemsOf(const std::vector<TKeyedSlot>& slots);
    // The first of every run of equal keys in SortInInsertionOrder's order; the others
    // go to Duplicates.
    std::vector<TStreamableObject*> WithoutDuplicates(
        const std::vector<TKeyedSlot>& slots, std::vector<TStreamableObject*>& duplicates) const;
    Integer LinearSearch(TSortKey key) const;

    bool FDuplicates { true };
    bool FUnsorted { false };
    bool FInStoredOrder { false };
};

template <typename TItemCompare>
bool TCustomSortedCollection::SearchSortedBy(TSortKey key, Integer& index, TItemCompare itemCompare) const
{
    // Bisecting without an early exit keeps the loop free of a second data-dependent branch.
    // While this probe's compare runs, memory is asked ahead: the items of the two probes
    // that may come next, and the slots of the four after those. A large collection then
    // waits for memory about once a probe instead of twice (slot, then item).
    TStreamableObject* const* items = ItemArray();
    const Integer count = GetCount();
    Integer first = 0;
    Integer length = count;
    while (length > 0) {
        const Integer half = length >> 1;
        const Integer upperFirst = first + half + 1;
        const Integer upperLength = length - half - 1;
        const Integer lowerNext = first + (half >> 1);
        const Integer upperNext = upperFirst + (upperLength >> 1);
        __builtin_prefetch(items[lowerNext]);
        if (upperLength > 0)
            __builtin_prefetch(items[upperNext]);
        // Each index lies in first..first + length, at most one past the last slot.
        __builtin_prefetch(items + first + (half >> 2));
        __builtin_prefetch(items + lowerNext + 1 + ((half - (half >> 1) - 1) >> 1));
        __builtin_prefetch(items + upperFirst + (upperLength >> 2));
        __builtin_prefetch(items + upperNext + 1 + ((upperLength - (upperLength >> 1) - 1) >> 1));
        if (itemCompare(items[first + half], key) < 0) {
            first = upperFirst;
            length = upperLength;
        } else {
            length = half;
        }
    }
    index = first;
    return first < count && itemCompare(items[first], key) == 0;
}

// Sorted by a compare object that it does not own; -1 while there is none. A compare
// component that is destroyed is forgotten (then -1 again).
class TCompareObjectSortedCollection : public TCustomSortedCollection {
    KELVO_STREAMABLE(TCompareObjectSortedCollection, TCustomSortedCollection)

    explicit TCompareObjectSortedCollection(Integer aLimit = 0, Integer aDelta = 0) : TCustomSortedCollection(aLimit, aDelta) {}
    static Integer RegCode() { return 250; }

    TCompareObjectRef CompareObject;

    Integer Compare(TSortKey key1, TSortKey key2) const override;

protected:
    void AfterCopyItems(TObjectCollection& dest) const override;
    bool SearchSorted(TSortKey key, Integer& index) const override;
};

using TCompareKeysEvent = std::function<Integer(TSortKey key1, TSortKey key2)>;

// Sorted by a compare event; -1 while there is none.
class TCompareEventSortedCollection : public TCustomSortedCollection {
    KELVO_STREAMABLE(TCompareEventSortedCollection, TCustomSortedCollection)

    explicit TCompareEventSortedCollection(Integer aLimit = 0, Integer aDelta = 0) : TCustomSortedCollection(aLimit, aDelta) {}
    static Integer RegCode() { return 251; }

    TCompareKeysEvent OnCompare;

    Integer Compare(TSortKey key1, TSortKey key2) const override;

protected:
    void AfterCopyItems(TObjectCollection& dest) const override;
    bool SearchSorted(TSortKey key, Integer& index) const override;
};

// Sorted by item address, descending; IndexOf is a binary search.
class TSortPtrCollection : public TCustomSortedCollection {
    KELVO_STREAMABLE(TSortPtrCollection, TCustomSortedCollection)

    explicit TSortPtrCollection(Integer aLimit = 0, Integer aDelta = 0) : TCustomSortedCollection(aLimit, aDelta) {}

    Integer Compare(TSortKey key1, TSortKey key2) const override;
    Integer IndexOf(const TStreamableObject* item) const override;

protected:
    bool SearchSorted(TSortKey key, Integer& index) const override;
};

// Every key is equal: with duplicates off it holds at most one item.
class TFileFormatsColl : public TCustomSortedCollection {
    KELVO_STREAMABLE(TFileFormatsColl, TCustomSortedCollection)

    explicit TFileFormatsColl(Integer aLimit = 0, Integer aDelta = 0) : TCustomSortedCollection(aLimit, aDelta) {}

    Integer Compare(TSortKey, TSortKey) const override { return 0; }
};

// Registers the collection classes that streams may hold (TObjectCollection,
// TCompareObjectSortedCollection, TCompareEventSortedCollection), in this order.
void RegisterCollectionClasses();
