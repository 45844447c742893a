/*
 * Implements the lookup list that owns its items, and the placed lookup whose searches follow its
 * sort method. Items are created in AddItem and handed to the TLookUpItems collection. RemoveItem
 * only takes an item out of the collection and does not free it. Copying from another lookup first
 * snapshots the source's values and then appends them. Setting the sort method re-sorts the items
 * and notifies clients, except while designing.
 */
#include "records/lookups/LookUp.h"

#include "platform/classes/Strings.h"
#include "platform/graphics/ImageList.h"
#include "records/lookups/LookUpItem.h"
#include "tools/numbers/NoValues.h"

#include <vector>

// The collection is given this lookup as its owner.
TLookUp0::TLookUp0(TComponent* owner) : TCustomLookUp(owner), FItems(std::make_unique<TLookUpItems>(this)) {}

// The items are destroyed in the destructor's body, while the object is still whole. An item being
// destroyed calls RemoveItem, which would otherwise run during base-class destruction.
TLookUp0::~TLookUp0() { FItems.reset(); }

TImageList* TLookUp0::GetImages() const { return FImages; }

void TLookUp0::SetImages(TImageList* value) { FImages = value; }

void TLookUp0::ClearItems() { FItems->Clear(); }

// The items Source has when it starts: copying a list into itself doubles it.
void TLookUp0::AddItemsFrom(TCustomLookUp* source)
{
    // Only the caption, id string, hint and id are copied, so glyphs and pictures do not carry
    // over.
    struct TItemCopy {
        String Caption, IdStr, Hint;
        Integer Id;
    };
    std::vector<TItemCopy> copies;
    for (Integer i = 0; i < source->GetCount(); ++i) {
        const TCustomLookUpItem* item = source->GetItem(i);
        copies.push_back({ item->GetCaption(), item->GetIdStr(), item->GetHint(), item->GetId() });
    }
    for (const TItemCopy& copy : copies) AddItem(copy.Caption, copy.IdStr, copy.Id, copy.Hint);
}

void TLookUp0::AddStrings(const TStrings& strings, bool asIdStr)
{
    for (Integer i = 0; i < strings.Count(); ++i) {
        const String line = strings.Strings(i);
        // Each line becomes a caption, and also the id string when asIdStr is true. The id is
        // NoIntValue and the hint is empty.
        AddItem(line, asIdStr ? line : String(), NoIntValue, String());
    }
}

// Taken out, not freed: the caller owns the item now (an item being destroyed
// calls this too).
void TLookUp0::RemoveItem(TCustomLookUpItem* item)
{
    // A null item is ignored.
    if (item) FItems->Remove(item);
}

void TLookUp0::RemoveItemById(Integer id)
{
    // Only the item that FindItemById returns is taken out, and like any removal it is not freed
    // here.
    if (TCustomLookUpItem* item = FindItemById(id)) RemoveItem(item);
}

TLookUpItem* TLookUp0::AddItem(const String& caption, const String& idStr, Integer id, const String& hint)
{
    // The unique_ptr frees the new item if anything throws before Add. After Add, release hands
    // the pointer to the caller without freeing it.
    auto item = std::make_unique<TLookUpItem>();
    item->SetCaption(caption);
    item->SetHint(hint);
    item->SetId(id);
    item->SetIdStr(idStr);
    FItems->Add(item.get(), true);
    return item.release();
}

void TLookUp::SetRuntimeSortMethod(TLookUpSortMethod value)
{
    // While designing, the method is only stored; the items keep their order and no client is
    // told.
    if (IsDesigning()) return GetItems()->StoreSortMethod(value);
    // Setting the method already in use does nothing, so no re-sort or notification happens.
    if (value == GetRuntimeSortMethod()) return;
    GetItems()->SetSortMethod(value);
    // The items moved: sub-lookups re-sort, controls rebuild their strings.
    if (!IsUpdating()) NotifyClients();
}

// Searches ignore the sort method while designing, so items found then do not depend on a sorted
// order.
TLookUpSortMethod TLookUp::SearchMethod() const { return IsDesigning() ? lsNoSort : GetRuntimeSortMethod(); }
