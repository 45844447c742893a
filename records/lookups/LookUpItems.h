#pragma once

#include "platform/classes/Persistent.h"
#include "platform/rtl/Types.h"
#include "records/lookups/LookUpKeyCache.h"

#include <memory>

class TCompareEventSortedCollection;
class TCustomLookUp;
class TCustomLookUpItem;

// The order a lookup list keeps its items in.
enum TLookUpSortMethod { lsNoSort, lsSortById, lsSortByIdStr, lsSortByCaption, lsSortByHint };

// The items of a lookup list, kept in a sorted collection that owns them. Every
// add, remove and clear tells the list's clients unless the list is updating.
// Resources keep the items as the defined property "Items" (a list of records).
class TLookUpItems : public TPersistent {
    KELVO_CLASS(TLookUpItems, TPersistent)

    explicit TLookUpItems(TCustomLookUp* lookUp);
    // The items go without telling anyone.
    ~TLookUpItems() override;

    // Item goes to its sorted place (the end while unsorted) and belongs to the list.
    // Complete: its texts and id are set already, so clients may take it in alone.
    void Add(TCustomLookUpItem* item, bool complete = false);
    // Takes Item out without freeing it (the lookup list's RemoveItem frees it).
    void Remove(TCustomLookUpItem* item);
    // Frees every item.
    void Clear();
    Integer Count() const;
    // EListError outside 0..Count-1.
    TCustomLookUpItem* Item(Integer index) const;

    TLookUpSortMethod GetSortMethod() const { return FSortMethod; }
    // Re-sorts the items when the method changes.
    void SetSortMethod(TLookUpSortMethod method);
    // Keeps the method without sorting, as the designer does.
    void StoreSortMethod(TLookUpSortMethod method);

    // The first item whose key, by the sort method, equals Key's; -1 when none does.
    // Texts are searched in a copy of the keys, made at the first search after a change.
    Integer FindIndex(const TCustomLookUpItem& key) const;
    // The same by id strings compared without case.
    Integer FindIndexIdStrNoCase(const TCustomLookUpItem& key) const;

    TCustomLookUp* LookUp() const { return FLookUp; }
    // The memory the copy of the keys takes now (none until a sorted search by a text).
    std::size_t KeyCacheByteSize() const { return FKeyCache.ByteSize(); }

private:
    // Items came or went: the clients hear of it unless the list is updating.
    void ItemsChanged() const;
    // Whatever the list worked out from the items' order is stale, also while updating.
    void OrderChanged() const;
    // The keys in one block when the search by the sort method may read them there.
    const TLookUpKeyCache* KeyCache(TCustomLookUpItem::TShownText text) const;

    TCustomLookUp* FLookUp;
    TLookUpSortMethod FSortMethod { lsNoSort };
    // The method the collection is ordered by; the designer may store another one.
    TLookUpSortMethod FOrderedBy { lsNoSort };
    std::unique_ptr<TCompareEventSortedCollection> FItems;
    mutable TLookUpKeyCache FKeyCache;
};
