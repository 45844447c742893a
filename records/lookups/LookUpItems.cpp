/*
 * Keeps a lookup list's items in a sorted collection and keeps the list informed. Adds, removes
 * and clears mark the list's derived order stale and, unless the list is updating, notify its
 * clients. Items point back at the list while they belong to it and lose that pointer when they
 * leave or the items go. The sort method picks the comparison function, and searches by a text use
 * a key cache refreshed against the list's key generation, falling back on the collection's own
 * search. FSortMethod and FOrderedBy differ only after StoreSortMethod, which changes the method
 * without re-sorting.
 */
#include "records/lookups/LookUpItems.h"

#include "objects/SortedCollection.h"
#include "platform/rtl/CaseMapping.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"

#include <optional>

namespace {

const TCustomLookUpItem& ItemKey(TSortKey key) { return *static_cast<const TCustomLookUpItem*>(key); }

Integer CompareIds(TSortKey a, TSortKey b)
{
    const Integer idA = ItemKey(a).GetId();
    const Integer idB = ItemKey(b).GetId();
    // Gives 1, -1 or 0 without subtracting, so ids 7 and 3 give 1 and extreme ids cannot overflow.
    return idA > idB ? 1 : idA != idB ? -1 : 0;
}

// Compared in place: a sorted search makes no copies of the texts.
template <TCustomLookUpItem::TShownText Text>
Integer CompareTexts(TSortKey a, TSortKey b)
{
    String bufferA;
    String bufferB;
    // Each side has its own buffer, since the returned view may point into it.
    return AnsiCompareStr(ItemKey(a).ShownText(Text, bufferA), ItemKey(b).ShownText(Text, bufferB));
}

Integer CompareIdStrsNoCase(TSortKey a, TSortKey b)
{
    // Both id strings are lowered and copied on every comparison, so "ABC" and "abc" compare
    // equal.
    return AnsiCompareStr(AnsiLowerCase(ItemKey(a).GetIdStr()), AnsiLowerCase(ItemKey(b).GetIdStr()));
}

// The text a method sorts by; none for the methods that sort by no text.
std::optional<TCustomLookUpItem::TShownText> SortText(TLookUpSortMethod method)
{
    switch (method) {
    case lsSortByIdStr: return TCustomLookUpItem::TShownText::IdStr;
    case lsSortByCaption: return TCustomLookUpItem::TShownText::Caption;
    case lsSortByHint: return TCustomLookUpItem::TShownText::Hint;
    case lsNoSort:
    case lsSortById: return std::nullopt;
    }
    return std::nullopt;
}

TCompareKeysEvent CompareFor(TLookUpSortMethod method)
{
    switch (method) {
    case lsNoSort: return nullptr;
    case lsSortById: return &CompareIds;
    case lsSortByIdStr: return &CompareTexts<TCustomLookUpItem::TShownText::IdStr>;
    case lsSortByCaption: return &CompareTexts<TCustomLookUpItem::TShownText::Caption>;
    case lsSortByHint: return &CompareTexts<TCustomLookUpItem::TShownText::Hint>;
    }
    return nullptr;
}

} // namespace

TLookUpItems::TLookUpItems(TCustomLookUp* lookUp)
    : FLookUp(lookUp), FItems(std::make_unique<TCompareEventSortedCollection>())
{
    // A new list keeps items in insertion order until a sort method is set.
    FItems->SetSorted(false);
}

TLookUpItems::~TLookUpItems()
{
    // Each item loses its back pointer so none points at a list that is going; no client is told.
    for (Integer i = 0; i < FItems->GetCount(); ++i) Item(i)->SetLookUp(nullptr);
}

void TLookUpItems::OrderChanged() const
{
    if (FLookUp) FLookUp->KeysChanged();
}

void TLookUpItems::ItemsChanged() const
{
    OrderChanged();
    if (FLookUp && !FLookUp->IsUpdating()) FLookUp->NotifyClients();
}

void TLookUpItems::Add(TCustomLookUpItem* item, bool complete)
{
    FItems->Insert(item);
    item->SetLookUp(FLookUp);
    // An item that is not complete takes the general change notice instead of the per-item one.
    if (!complete) return ItemsChanged();
    OrderChanged();
    if (FLookUp && !FLookUp->IsUpdating()) FLookUp->NotifyClientsItemAdded(item);
}

void TLookUpItems::Remove(TCustomLookUpItem* item)
{
    // An item not in the collection is left alone and nobody is told.
    if (FItems->Delete(item) < 0) return;
    item->SetLookUp(nullptr);
    ItemsChanged();
}

void TLookUpItems::Clear()
{
    // Back pointers are cut before FreeAll frees the items.
    for (Integer i = 0; i < FItems->GetCount(); ++i) Item(i)->SetLookUp(nullptr);
    FItems->FreeAll();
    ItemsChanged();
}

Integer TLookUpItems::Count() const { return FItems->GetCount(); }

TCustomLookUpItem* TLookUpItems::Item(Integer index) const
{
    return static_cast<TCustomLookUpItem*>(FItems->At(index));
}

void TLookUpItems::SetSortMethod(TLookUpSortMethod method)
{
    if (method == FSortMethod) return;
    FSortMethod = method;
    FOrderedBy = method;
    FItems->OnCompare = CompareFor(method);
    // Turning sorting off and on again makes the collection re-sort by the new comparison;
    // lsNoSort leaves the current order as it is.
    FItems->SetSorted(false);
    if (method != lsNoSort) FItems->SetSorted(true);
    OrderChanged();
}

void TLookUpItems::StoreSortMethod(TLookUpSortMethod method)
{
    FSortMethod = method;
    OrderChanged();
}

const TLookUpKeyCache* TLookUpItems::KeyCache(TCustomLookUpItem::TShownText text) const
{
    // Without a lookup no item can tell of its changes; a stored method that the
    // collection is not ordered by leaves the search to the collection's own rules.
    if (!FLookUp || FSortMethod != FOrderedBy) return nullptr;
    // A refresh that fails also leaves the search to the collection.
    return FKeyCache.Refresh(*this, text, FLookUp->KeyGeneration()) ? &FKeyCache : nullptr;
}

Integer TLookUpItems::FindIndex(const TCustomLookUpItem& key) const
{
    // Unsorted lists are not searched: -1 even when an equal item exists.
    if (FSortMethod == lsNoSort) return -1;
    const auto text = SortText(FSortMethod);
    const TLookUpKeyCache* cache = text ? KeyCache(*text) : nullptr;
    // Sorting by id, or no usable cache, uses the collection's search with the current comparison.
    if (!cache) return FItems->FindIndex(&key);
    String buffer;
    return cache->FindIndex(key.ShownText(*text, buffer));
}

Integer TLookUpItems::FindIndexIdStrNoCase(const TCustomLookUpItem& key) const
{
    if (FSortMethod != lsSortByIdStr) return -1;
    // The comparison is swapped for this one search and then restored, so later inserts keep the
    // list's order.
    FItems->OnCompare = &CompareIdStrsNoCase;
    const Integer index = FItems->FindIndex(&key);
    FItems->OnCompare = CompareFor(FSortMethod);
    return index;
}
