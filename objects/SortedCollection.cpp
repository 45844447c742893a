#include "objects/SortedCollection.h"

#include "objects/ClassRegistry.h"
#include "objects/InsertionOrderSort.h"
#include "objects/ObjectStream.h"
#include "objects/XmlCursor.h"
#include "objects/XmlRecordForms.h"

#include <algorithm>
#include <cstdint>
#include <utility>

KELVO_DEFINE_STREAMABLE(TCustomSortedCollection, TNotifyObjectCollection)
KELVO_DEFINE_STREAMABLE(TCompareObjectSortedCollection, TCustomSortedCollection)
KELVO_DEFINE_STREAMABLE(TCompareEventSortedCollection, TCustomSortedCollection)
KELVO_DEFINE_STREAMABLE(TSortPtrCollection, TCustomSortedCollection)
KELVO_DEFINE_STREAMABLE(TFileFormatsColl, TCustomSortedCollection)

namespace {

constexpr StringView DuplicatesValueName = u"Duplicates";

// Unsigned and descending.
Integer CompareAddresses(TSortKey key1, TSortKey key2)
{
    const auto address1 = reinterpret_cast<std::uintptr_t>(key1);
    const auto address2 = reinterpret_cast<std::uintptr_t>(key2);
    if (address2 < address1)
        return -1;
    return address2 > address1 ? 1 : 0;
}

} // namespace

TCustomSortedCollection::TCustomSortedCollection(Integer aLimit, Integer aDelta)
    : TNotifyObjectCollection(aLimit, aDelta)
{
}

Integer TCustomSortedCollection::Compare(TSortKey, TSortKey) const
{
    return -1;
}

Integer TCustomSortedCollection::LinearSearch(TSortKey key) const
{
    for (Integer i = 0; i < GetCount(); ++i)
        if (Compare(KeyOf(RawSlot(i)), key) == 0)
            return i;
    return -1;
}

bool TCustomSortedCollection::Search(TSortKey key, Integer& index) const
{
    if (FUnsorted) {
        index = LinearSearch(key);
        return index >= 0;
    }
    return SearchSorted(key, index);
}

bool TCustomSortedCollection::SearchSorted(TSortKey key, Integer& index) const
{
    return SearchSortedBy(key, index, [this](const TStreamableObject* item, TSortKey itemKey) {
        return Compare(KeyOf(item), itemKey);
    });
}

Integer TCustomSortedCollection::FindIndex(const TStreamableObject* item) const
{
    Integer index = -1;
    return Search(KeyOf(item), index) ? index : -1;
}

Integer TCustomSortedCollection::Insert(TStreamableObject* item)
{
    if (FUnsorted) {
        if (!FDuplicates && IndexOf(item) >= 0)
            return -1;
        return TObjectCollection::Insert(item);
    }
    // A missing item has no key to compare.
    if (!item)
        throw ECollectionError(-1, { ClassName() });
    const UInt64 versionBefore = SlotsVersion();
    const TSortKey key = KeyOf(item);
    Integer index = 0;
    if (!FindPlace(key, index))
        return -1;
    Notify(item, caBeforeInsert);
    // A handler that changed the collection moved the place: it is found again.
    if (SlotsVersion() != versionBefore && !FindPlace(key, index))
        return -1;
    return PlaceAt(index, item);
}

bool TCustomSortedCollection::FindPlace(TSortKey key, Integer& index) const
{
    if (FInStoredOrder && FDuplicates) {
        index = StoredOrderIndex(key);
        return true;
    }
    return !Search(key, index) || FDuplicates;
}

Integer TCustomSortedCollection::StoredOrderIndex(TSortKey key) const
{
    // A stored collection comes in sorted: each item goes last, found with one compare.
    const Integer count = GetCount();
    if (count == 0 || Compare(KeyOf(RawSlot(count - 1)), key) <= 0)
        return count;
    // The first item that sorts after Key: items with an equal key count as before it.
    Integer index = 0;
    SearchSortedBy(key, index, [this](const TStreamableObject* item, TSortKey itemKey) {
        return Compare(KeyOf(item), itemKey) <= 0 ? -1 : 1;
    });
    return index;
}

void TCustomSortedCollection::SetDuplicates(bool value)
{
    if (value == FDuplicates)
        return;
    Modified = true;
    Changed();
    FDuplicates = value;
    if (!value)
        Rebuild();
}

void TCustomSortedCollection::SetSorted(bool value)
{
    FUnsorted = !value;
    Rebuild();
}

void TCustomSortedCollection::Rebuild()
{
    // The handler hears nothing of the rebuild, and gets back on every way out.
    struct TDetachedNotify {
        TNotifyCollectionEvent& Event;
        TNotifyCollectionEvent Saved;
        explicit TDetachedNotify(TNotifyCollectionEvent& event) : Event(event), Saved(std::exchange(event, nullptr)) {}
        ~TDetachedNotify() { Event = std::move(Saved); }
    } detached(OnNotify);

    if (FUnsorted)
        return;
    // Sorted aside in the order that inserting the items one by one gives; the
    // collection changes only once every compare is done. Empty slots are dropped.
    std::vector<TKeyedSlot> slots;
    slots.reserve(static_cast<std::size_t>(GetCount()));
    for (Integer i = 0; i < GetCount(); ++i)
        if (TStreamableObject* item = RawSlot(i))
            slots.push_back({ KeyOf(item), item });
    SortInInsertionOrder(slots, [this](const TKeyedSlot& earlier, const TKeyedSlot& later) {
        return Compare(earlier.Key, later.Key) < 0;
    });
    std::vector<TStreamableObject*> duplicates;
    const std::vector<TStreamableObject*> kept = FDuplicates ? ItemsOf(slots) : WithoutDuplicates(slots, duplicates);
    ReplaceSlots(kept);
    for (TStreamableObject* duplicate : duplicates)
        FreeItem(duplicate);
    if (!kept.empty())
        AfterChange();
    Modified = true;
    Changed();
}

std::vector<TStreamableObject*> TCustomSortedCollection::ItemsOf(const std::vector<TKeyedSlot>& slots)
{
    std::vector<TStreamableObject*> items;
    items.reserve(slots.size());
    for (const TKeyedSlot& slot : slots)
        items.push_back(slot.Item);
    return items;
}

std::vector<TStreamableObject*> TCustomSortedCollection::WithoutDuplicates(
    const std::vector<TKeyedSlot>& slots, std::vector<TStreamableObject*>& duplicates) const
{
    // Equal keys stand latest first: the last of each run came first and stays, as
    // the one-by-one insertion keeps the first and refuses the later ones.
    std::vector<TStreamableObject*> kept;
    const TKeyedSlot* keeper = nullptr;
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) {
        if (keeper && Compare(keeper->Key, slot->Key) == 0) {
            duplicates.push_back(slot->Item);
            continue;
        }
        keeper = &*slot;
        kept.push_back(slot->Item);
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

// --- stream forms

template <typename TLoadItems>
void TCustomSortedCollection::InStoredOrder(TLoadItems loadItems)
{
    // Loads nest (the XML form calls itself for its inner element): restore, not clear.
    struct TRestore {
        bool& Flag;
        bool Saved;
        ~TRestore() { Flag = Saved; }
    } restore { FInStoredOrder, std::exchange(FInStoredOrder, true) };
    loadItems();
}

template <typename TLoadItems>
void TCustomSortedCollection::LoadWithFlags(TObjectStream& reader, TLoadItems loadItems)
{
    FDuplicates = true;
    FUnsorted = false;
    InStoredOrder(loadItems);
    ReadFlags(reader);
}

void TCustomSortedCollection::ReadFlags(TObjectStream& reader)
{
    Byte flag = 0;
    reader.ReadByte(flag);
    FDuplicates = flag != 0;
    reader.ReadByte(flag);
    FUnsorted = flag != 0;
}

void TCustomSortedCollection::WriteFlags(TObjectStream& writer) const
{
    writer.WriteByte(FDuplicates ? 1 : 0);
    writer.WriteByte(FUnsorted ? 1 : 0);
}

void TCustomSortedCollection::Load(TObjectStream& reader)
{
    LoadWithFlags(reader, [&] { inherited::Load(reader); });
}

void TCustomSortedCollection::LoadLegacy(TObjectStream& reader)
{
    LoadWithFlags(reader, [&] { inherited::LoadLegacy(reader); });
}

void TCustomSortedCollection::LoadVariant(TObjectStream& reader)
{
    LoadWithFlags(reader, [&] { inherited::LoadVariant(reader); });
}

void TCustomSortedCollection::LoadShort(TObjectStream& reader)
{
    LoadWithFlags(reader, [&] { inherited::LoadShort(reader); });
}

void TCustomSortedCollection::LoadSkippable(TObjectStream& reader)
{
    LoadWithFlags(reader, [&] { inherited::LoadSkippable(reader); });
}

void TCustomSortedCollection::LoadXml(TXmlCursor& cursor)
{
    InStoredOrder([&] { inherited::LoadXml(cursor); });
}

void TCustomSortedCollection::LoadUniform(const TStreamableClass& itemClass, TObjectStream& reader)
{
    InStoredOrder([&] { inherited::LoadUniform(itemClass, reader); });
}

void TCustomSortedCollection::Store(TObjectStream& writer)
{
    inherited::Store(writer);
    WriteFlags(writer);
}

void TCustomSortedCollection::StoreShort(TObjectStream& writer)
{
    inherited::StoreShort(writer);
    WriteFlags(writer);
}

void TCustomSortedCollection::StoreFlagged(TObjectStream& writer)
{
    inherited::StoreFlagged(writer);
    WriteFlags(writer);
}

void TCustomSortedCollection::StoreSkippable(TObjectStream& writer)
{
    inherited::StoreSkippable(writer);
    WriteFlags(writer);
}

void TCustomSortedCollection::StoreXmlFields(TXmlCursor& cursor)
{
    WriteXmlBoolean(cursor, DuplicatesValueName, FDuplicates);
}

void TCustomSortedCollection::LoadXmlFields(TXmlNode element)
{
    if (TXmlNode value = element.FindChild(DuplicatesValueName))
        FDuplicates = XmlTextToBoolean(value.GetText());
}

// --- copying

void TCustomSortedCollection::BeforeCopyItems(TObjectCollection& dest) const
{
    // The copies go in in this collection's order, empty slots included.
    auto& sorted = static_cast<TCustomSortedCollection&>(dest);
    sorted.FUnsorted = true;
    sorted.FDuplicates = true;
}

void TCustomSortedCollection::AfterCopyItems(TObjectCollection& dest) const
{
    auto& sorted = static_cast<TCustomSortedCollection&>(dest);
    sorted.FDuplicates = FDuplicates;
    sorted.FUnsorted = FUnsorted;
}

// --- descendants

Integer TCompareObjectSortedCollection::Compare(TSortKey key1, TSortKey key2) const
{
    return CompareObject ? CompareObject->CompareKeys(key1, key2) : -1;
}

bool TCompareObjectSortedCollection::SearchSorted(TSortKey key, Integer& index) const
{
    // Without an object Compare answers -1, which the inherited search asks.
    if (!CompareObject || !IsExactly<TCompareObjectSortedCollection>())
        return inherited::SearchSorted(key, index);
    ICompareKeys& compareObject = *CompareObject.Get();
    return SearchSortedBy(key, index, [&compareObject](const TStreamableObject* item, TSortKey itemKey) {
        return compareObject.CompareKeys(item, itemKey);
    });
}

void TCompareObjectSortedCollection::AfterCopyItems(TObjectCollection& dest) const
{
    inherited::AfterCopyItems(dest);
    static_cast<TCompareObjectSortedCollection&>(dest).CompareObject = CompareObject;
}

Integer TCompareEventSortedCollection::Compare(TSortKey key1, TSortKey key2) const
{
    return OnCompare ? OnCompare(key1, key2) : -1;
}

bool TCompareEventSortedCollection::SearchSorted(TSortKey key, Integer& index) const
{
    if (!OnCompare || !IsExactly<TCompareEventSortedCollection>())
        return inherited::SearchSorted(key, index);
    return SearchSortedBy(key, index, [this](const TStreamableObject* item, TSortKey itemKey) {
        return OnCompare(item, itemKey);
    });
}

void TCompareEventSortedCollection::AfterCopyItems(TObjectCollection& dest) const
{
    inherited::AfterCopyItems(dest);
    static_cast<TCompareEventSortedCollection&>(dest).OnCompare = OnCompare;
}

Integer TSortPtrCollection::Compare(TSortKey key1, TSortKey key2) const
{
    return CompareAddresses(key1, key2);
}

bool TSortPtrCollection::SearchSorted(TSortKey key, Integer& index) const
{
    if (!IsExactly<TSortPtrCollection>())
        return inherited::SearchSorted(key, index);
    return SearchSortedBy(key, index, CompareAddresses);
}

Integer TSortPtrCollection::IndexOf(const TStreamableObject* item) const
{
    return FindIndex(item);
}

void RegisterCollectionClasses()
{
    RegisterStreamable(TObjectCollection::StreamableClass());
    RegisterStreamable(TCompareObjectSortedCollection::StreamableClass());
    RegisterStreamable(TCompareEventSortedCollection::StreamableClass());
}
