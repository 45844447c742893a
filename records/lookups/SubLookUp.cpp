#include "records/lookups/SubLookUp.h"

#include "platform/classes/PublishedEvents.h"
#include "platform/rtl/FlagScope.h"
#include "records/lookups/CustomLookUpGroup.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/LookUpItemsSortedCollection.h"
#include "records/lookups/LookUpProperties.h"
#include "records/lookups/SubSetItems.h"
#include "tools/intset/IntSet.h"
#include "tools/numbers/NoValues.h"

#include <unordered_map>
#include <vector>

namespace {

const TPublishedProperties& SubLookUpProperties()
{
    static const TPublishedProperties properties = [] {
        using L = TSubLookUp;
        TPublishedProperties all;
        auto& list = all.Properties;
        list.push_back(ReferenceProperty(u"LookUpGroup", &L::GetLookUpGroup, &L::SetLookUpGroup));
        list.push_back(Property(u"AddEditItem", &L::GetAddEditItem, &L::SetAddEditItem));
        list.push_back(ReferenceProperty(u"LookUp", &L::GetLookUp, &L::SetLookUp));
        list.push_back(Property(u"DisplayStyle", &L::GetDisplayStyle, &L::SetDisplayStyle)
                           .WithNames(DisplayStyleNames())
                           .WithDefault(dsCaptionGlyph));
        list.push_back(Property(u"SubSetType", &L::GetSubSetType, &L::SetSubSetType)
                           .WithNames({ u"ss_IdSubset", u"ss_OrdSubset" })
                           .WithDefault(ss_IdSubset));
        list.push_back(ObjectProperty(u"ItemsSubSet", &L::GetItemsSubSet));
        list.push_back(TypedEventProperty(u"OnEditItems", &L::OnEditItems, &L::OnEditItemsMethod));
        list.push_back(TypedEventProperty(u"OnGetItemFromLookUp", &L::OnGetItemFromLookUp,
            &L::OnGetItemFromLookUpMethod));
        return all;
    }();
    return properties;
}

// The members of Set other than the no-value, ascending, taken before the set changes.
std::vector<Integer> MembersOf(const TIntSet& set)
{
    std::vector<Integer> members;
    set.ForEach([&members](Integer value) { members.push_back(value); });
    return members;
}

// The position of the first item of each id of Ids in Source (the ones Source
// lacks as -1), so that a small subset of a long source stays small.
std::unordered_map<Integer, Integer> SourcePositionsOf(const TCustomLookUp& source, const TIntSet& ids)
{
    std::unordered_map<Integer, Integer> positions;
    const Integer count = source.GetCount();
    const std::vector<Integer> members = MembersOf(ids);
    positions.reserve(members.size() + 1);
    const auto wanted = [&ids](Integer id) { return id == NoIntValue ? ids.GetHasNoValue() : ids.Contains(id); };
    for (Integer i = 0; i < count; ++i)
        if (const Integer id = source.GetItem(i)->GetId(); wanted(id)) positions.emplace(id, i);
    for (const Integer id : members) positions.emplace(id, -1);
    if (ids.GetHasNoValue()) positions.emplace(NoIntValue, -1);
    return positions;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TSubLookUp, TCustomLookUp, SubLookUpProperties)

TSubLookUp::TSubLookUp(TComponent* owner)
    : TCustomLookUp(owner), FItemsSubSet(std::make_unique<TSubSetItems>(this)),
      FItems(std::make_unique<TLookUpItemsSortedCollection>())
{
}

TSubLookUp::~TSubLookUp()
{
    if (TCustomLookUp* source = GetLookUp()) source->RemoveClient(this);
    FItemsSubSet.reset();
    FItems->RemoveAll();
}

TCustomLookUp* TSubLookUp::GetLookUp() const { return FItems->LookUp; }

void TSubLookUp::SetLookUp(TCustomLookUp* value)
{
    if (value == this) value = nullptr;
    if (value == GetLookUp()) return;
    if (TCustomLookUp* old = GetLookUp()) old->RemoveClient(this);
    FItems->LookUp = value;
    if (value) value->AddClient(this);
    // While loading the subset may not be read yet; Loaded rebuilds.
    if (!IsLoading()) Changed();
}

void TSubLookUp::SetItemsSubSet(const TSubSetItems* value)
{
    if (!value || &value->Set() == &FItemsSubSet->Set()) return;
    value->Set().CopyTo(FItemsSubSet->Set());
    Changed();
}

void TSubLookUp::SetSubSetType(TSubSetType value)
{
    if (value == FSubSetType) return;
    TIntSet& set = FItemsSubSet->Set();
    if (const TCustomLookUp* source = GetLookUp()) {
        TIntSet converted;
        const Integer count = source->GetCount();
        if (FSubSetType == ss_IdSubset) {
            for (Integer i = 0; i < count; ++i)
                if (set.Contains(source->GetItem(i)->GetId())) converted.Include(i);
        } else {
            for (const Integer position : MembersOf(set))
                if (position >= 0 && position < count) converted.Include(source->GetItem(position)->GetId());
        }
        converted.CopyTo(set);
    } else {
        set.Clear();
    }
    FSubSetType = value;
    UpdateItems();
}

void TSubLookUp::AddItemId(Integer id)
{
    FItemsSubSet->Set().Include(id);
    Changed();
}

TImageList* TSubLookUp::GetImages() const { return GetLookUp() ? GetLookUp()->GetImages() : nullptr; }

Integer TSubLookUp::GetCount() const { return FItems->GetCount(); }

TCustomLookUpItem* TSubLookUp::GetItem(Integer index) const
{
    return static_cast<TCustomLookUpItem*>(FItems->At(index));
}

// Clients hear of a clear as of every change.
void TSubLookUp::ClearItems()
{
    FItemsSubSet->Clear();
    Changed();
}

void TSubLookUp::Changed()
{
    if (IsUpdating() || DeferredWhileCollecting()) return;
    UpdateItems();
    NotifyClients();
}

bool TSubLookUp::DeferredWhileCollecting()
{
    if (FCollecting) FChangedWhileCollecting = true;
    return FCollecting;
}

// A handler that changes the source or the subset while the items are collected
// gets no rebuild inside this one: the collecting starts over from what it left.
// One that changes them every time leaves no items rather than stale ones.
void TSubLookUp::UpdateItems()
{
    if (DeferredWhileCollecting()) return;
    constexpr int kPasses = 4;
    for (int pass = 0; pass < kPasses; ++pass)
        if (CollectItems()) return;
    FCollectedFrom.reset();
    FItems->RemoveAll();
}

bool TSubLookUp::CollectItems()
{
    FCollectedFrom.reset();
    FItems->RemoveAll();
    TCustomLookUp* source = GetLookUp();
    if (!source) {
        FItemsSubSet->Clear();
        return true;
    }
    const TFlagScope collectingFlag(FCollecting);
    FChangedWhileCollecting = false;
    // Positions are collected in ascending order, which is the source's order: sorted
    // by the positions of their ids, items sharing an id (or having none) would tie
    // and change places. Ids are sorted once, by their positions read once.
    FItems->SetSorted(false);
    if (FSubSetType == ss_OrdSubset) {
        CollectPositions();
        if (FChangedWhileCollecting) return false;
        RememberCollected();
        return true;
    }
    const std::unordered_map<Integer, Integer> positions = SourcePositionsOf(*source, FItemsSubSet->Set());
    struct TCollecting {
        TLookUpItemsSortedCollection& Items;
        ~TCollecting()
        {
            Items.SetSorted(true);
            Items.SourcePositions = nullptr;
        }
    } collecting { *FItems };
    FItems->SourcePositions = &positions;
    CollectIds();
    if (FChangedWhileCollecting) return false;
    RememberCollected();
    return true;
}

void TSubLookUp::RememberCollected()
{
    const TIntSet& set = FItemsSubSet->Set();
    TCollectedFrom from { GetLookUp()->GetCount(), MembersOf(set), set.GetHasNoValue(), {} };
    for (Integer i = 0; i < FItems->GetCount(); ++i) from.Ids.insert(GetItem(i)->GetId());
    FCollectedFrom = std::move(from);
}

// Only for the source's last item, with the source and the subset as they were
// collected from: the rebuild would then add Item at the end or leave it out. An
// item handler answers for ids its own way: with one the items are rebuilt.
bool TSubLookUp::TakeInAppended(TCustomLookUpItem& item)
{
    const TCustomLookUp* source = GetLookUp();
    if (!FCollectedFrom || (OnGetItemFromLookUp && FSubSetType == ss_IdSubset)) return false;
    const Integer count = source->GetCount();
    if (count != FCollectedFrom->SourceCount + 1 || source->GetItem(count - 1) != &item) return false;
    const TIntSet& set = FItemsSubSet->Set();
    if (set.GetHasNoValue() != FCollectedFrom->HasNoValue || MembersOf(set) != FCollectedFrom->Members) return false;
    FCollectedFrom->SourceCount = count;
    const Integer id = item.GetId();
    // An earlier item of the same id was collected in its place.
    const bool shown = FSubSetType == ss_IdSubset
        ? (id == NoIntValue ? set.GetHasNoValue() : set.Contains(id)) && !FCollectedFrom->Ids.contains(id)
        : set.Contains(count - 1);
    if (!shown) return true;
    FItems->InsertAt(FItems->GetCount(), &item);
    FCollectedFrom->Ids.insert(id);
    return true;
}

TCustomLookUpItem* TSubLookUp::ItemFor(Integer id)
{
    if (OnGetItemFromLookUp && id != NoIntValue) {
        TCustomLookUpItem* item = nullptr;
        OnGetItemFromLookUp(this, id, item);
        return item;
    }
    const Integer index = FItems->SourceIndexOfId(id);
    return index < 0 ? nullptr : GetLookUp()->GetItem(index);
}

void TSubLookUp::Collect(TCustomLookUpItem* item) { FItems->Insert(item); }

// An id the source lacks stays in the subset (a source being refilled gets it
// back); an item that answers for an id under another id takes its place.
void TSubLookUp::CollectIds()
{
    TIntSet& set = FItemsSubSet->Set();
    if (set.GetHasNoValue())
        if (TCustomLookUpItem* item = ItemFor(NoIntValue)) Collect(item);
    if (FChangedWhileCollecting) return;
    for (const Integer id : MembersOf(set)) {
        TCustomLookUpItem* item = ItemFor(id);
        if (FChangedWhileCollecting) return;
        if (!item) continue;
        if (item->GetId() != id) set.Exclude(id);
        Collect(item);
    }
    for (Integer i = 0; i < FItems->GetCount(); ++i) set.Include(GetItem(i)->GetId());
}

void TSubLookUp::CollectPositions()
{
    TIntSet& set = FItemsSubSet->Set();
    const TCustomLookUp* source = GetLookUp();
    // A position beyond the source's items stays, as an id the source lacks does.
    for (const Integer position : MembersOf(set))
        if (position >= 0 && position < source->GetCount()) Collect(source->GetItem(position));
}

// The subset is read after the source may have been set: the items follow now.
// A source still to come (from another module) finds the subset as stored.
void TSubLookUp::Loaded()
{
    inherited::Loaded();
    if (GetLookUp()) Changed();
}

void TSubLookUp::RemoveItemById(Integer id)
{
    FItemsSubSet->Set().Exclude(id);
    Changed();
}

bool TSubLookUp::HasId(Integer id) const { return FItemsSubSet->Set().Contains(id); }

Integer TSubLookUp::GetPictureWidth() const
{
    if (StoredPictureWidth() <= 0 && GetLookUp()) return GetLookUp()->StoredPictureWidth();
    return TCustomLookUp::GetPictureWidth();
}

// Only a negative height of its own defers to the source; 0 computes.
Integer TSubLookUp::GetItemHeight() const
{
    if (StoredItemHeight() < 0 && GetLookUp()) return GetLookUp()->StoredItemHeight();
    return TCustomLookUp::GetItemHeight();
}


void TSubLookUp::LookUpChanged(TCustomLookUp* lookUp)
{
    if (lookUp == GetLookUp()) Changed();
}

void TSubLookUp::LookUpItemAdded(TCustomLookUp* lookUp, TCustomLookUpItem* item)
{
    if (lookUp != GetLookUp() || DeferredWhileCollecting()) return;
    if (IsUpdating() || !TakeInAppended(*item)) return Changed();
    NotifyClients();
}

void TSubLookUp::LookUpDestroying(TCustomLookUp* lookUp)
{
    if (lookUp == GetLookUp()) SetLookUp(nullptr);
}

// The source is half destroyed by now, and so are its items: they are only let go.
void TSubLookUp::Notification(TComponent* component, TOperation operation)
{
    TCustomLookUp::Notification(component, operation);
    if (operation != TOperation::opRemove || !GetLookUp() || component != GetLookUp()) return;
    DeferredWhileCollecting();
    FItems->RemoveAll();
    FItems->LookUp = nullptr;
    FCollectedFrom.reset();
}
