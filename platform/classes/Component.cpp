#include "platform/classes/Component.h"

#include "platform/classes/GuardedRef.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

namespace {

const TPublishedProperties& ComponentProperties()
{
    // Name is not among them: the writer stores it in the component's header.
    static const TPublishedProperties properties { { Property(u"Tag", &TComponent::Tag).WithDefault(0) }, {}, {} };
    return properties;
}

bool IsAsciiLetter(WideChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }
bool IsAsciiDigit(WideChar c) { return c >= u'0' && c <= u'9'; }

// The platform's identifier rule for component names.
bool IsValidIdent(StringView name)
{
    if (name.empty() || !(IsAsciiLetter(name[0]) || name[0] == u'_')) return false;
    return std::all_of(name.begin() + 1, name.end(),
        [](WideChar c) { return IsAsciiLetter(c) || IsAsciiDigit(c) || c == u'_'; });
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TComponent, TPersistent, ComponentProperties)

TComponent::TComponent(TComponent* owner)
{
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    Destroying();
    ClearGuardedRefs();
    NotifyFreeNotifies();
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
    // Those told above may have pointed a reference here again.
    ClearGuardedRefs();
}

Integer TComponent::ComponentCount() const
{
    Pack();
    return static_cast<Integer>(FComponents.size());
}

TComponent* TComponent::Components(Integer index) const
{
    if (index < 0 || index >= ComponentCount())
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FComponents[static_cast<std::size_t>(index)].Component;
}

Integer TComponent::ComponentIndex() const
{
    if (!FOwner) return -1;
    FOwner->Pack();
    const auto it = FOwner->FindSlot(FOrder);
    return it == FOwner->FComponents.end() ? -1 : static_cast<Integer>(it - FOwner->FComponents.begin());
}

void TComponent::Pack() const
{
    if (FGaps == 0) return;
    std::erase_if(FComponents, [](const TSlot& slot) { return !slot.Component; });
    FGaps = 0;
}

std::vector<TComponent::TSlot>::iterator TComponent::FindSlot(std::uint64_t order) const
{
    const auto it = std::lower_bound(FComponents.begin(), FComponents.end(), order,
        [](const TSlot& slot, std::uint64_t value) { return slot.Order < value; });
    return it != FComponents.end() && it->Order == order && it->Component ? it : FComponents.end();
}

TComponent* TComponent::FindComponent(StringView name) const
{
    if (name.empty() || !FNameIndex) return nullptr;
    const auto it = FNameIndex->find(UpperCase(name));
    return it == FNameIndex->end() ? nullptr : it->second;
}

void TComponent::SetName(const String& name)
{
    if (name == FName) return;
    if (!name.empty() && !IsValidIdent(name))
        throw EComponentError(u"'" + name + u"' is not a valid component name");
    if (FOwner)
        FOwner->ValidateRename(this, FName, name);
    else
        ValidateRename(nullptr, FName, name);
    if (FOwner) FOwner->UnindexName(this);
    FName = name;
    if (FOwner) FOwner->IndexName(this);
}

void TComponent::ValidateRename(TComponent* component, const String& currentName, const String& newName) const
{
    if (component && !SameText(currentName, newName)) {
        TComponent* holder = FindComponent(newName);
        if (holder && holder != component)
            throw EComponentError(u"A component named " + newName + u" already exists");
    }
    if (IsDesigning() && FOwner) FOwner->ValidateRename(component, currentName, newName);
}

void TComponent::SetDesigning(bool value, bool setChildren)
{
    SetComponentState(TComponentStateFlag::csDesigning, value);
    if (!setChildren) return;
    Pack();
    for (const TSlot& slot : FComponents) slot.Component->SetDesigning(value);
}

void TComponent::InsertComponent(TComponent* component)
{
    if (!component || component == this || component->FOwner == this) return;
    ValidateRename(component, u"", component->FName);
    // A component has one owner: moving it leaves the old owner's list first.
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    Insert(component);
    if (IsDesigning()) component->SetDesigning(true);
    Notification(component, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* component)
{
    if (!component || component->FOwner != this) return;
    Notification(component, TOperation::opRemove);
    Remove(component);
}

void TComponent::DestroyComponents()
{
    const auto dropTrailingGaps = [this] {
        while (!FComponents.empty() && !FComponents.back().Component) {
            FComponents.pop_back();
            --FGaps;
        }
    };
    for (dropTrailingGaps(); !FComponents.empty(); dropTrailingGaps()) {
        TComponent* instance = FComponents.back().Component;
        instance->BeforeDestruction();
        // Its handlers may have freed or moved components; start again from the end.
        dropTrailingGaps();
        if (FComponents.empty() || FComponents.back().Component != instance) continue;
        // Only components that others watch are announced; the rest leave silently.
        if (instance->FComponentState.Contains(TComponentStateFlag::csFreeNotification))
            RemoveComponent(instance);
        else
            Remove(instance);
        delete instance;
    }
}

void TComponent::Destroying()
{
    if (IsDestroying()) return;
    SetComponentState(TComponentStateFlag::csDestroying, true);
    for (const TSlot& slot : FComponents)
        if (slot.Component) slot.Component->Destroying();
}

void TComponent::FreeNotification(TComponent* component)
{
    if (!component || component == this) return;
    // Components of one owner hear of each other through the owner's Notification.
    if (!FOwner || component->FOwner != FOwner) {
        if (!FFreeNotifies.Contains(component)) {
            FFreeNotifies.Add(component);
            component->FreeNotification(this);
        }
    } else if (FSiblingWatches.insert(component).second) {
        component->FSiblingWatches.insert(this);
    }
    SetComponentState(TComponentStateFlag::csFreeNotification, true);
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    if (!component) return;
    FFreeNotifies.Remove(component);
    component->FFreeNotifies.Remove(this);
    FSiblingWatches.erase(component);
    component->FSiblingWatches.erase(this);
}

void TComponent::Notification(TComponent* component, TOperation operation)
{
    if (!component) return;
    // Taken before anyone hears of it: the handlers may unlink, free or move components.
    const std::vector<TComponent*> targets = WatchingComponents(component);
    std::vector<std::uint64_t> orders;
    orders.reserve(targets.size());
    for (const TComponent* target : targets) orders.push_back(target->FOrder);
    if (operation == TOperation::opRemove) RemoveFreeNotification(component);
    for (std::uint64_t order : orders) {
        // Only a component still owned here is told; its order finds it without
        // touching one that was freed meanwhile.
        if (const auto it = FindSlot(order); it != FComponents.end()) it->Component->Notification(component, operation);
    }
}

std::vector<TComponent*> TComponent::WatchingComponents(const TComponent* component) const
{
    std::vector<TComponent*> result;
    // A watcher is told through what it is owned by: an owner of nothing has none.
    if (FComponents.empty()) return result;
    const auto addOwnedAbove = [&](TComponent* watcher) {
        while (watcher && watcher->FOwner != this) watcher = watcher->FOwner;
        if (watcher) result.push_back(watcher);
    };
    for (TComponent* watcher : component->FSiblingWatches) addOwnedAbove(watcher);
    component->FFreeNotifies.ForEach(addOwnedAbove);
    // Last first, as the owner's list runs backwards.
    std::sort(result.begin(), result.end(), [](const TComponent* a, const TComponent* b) { return a->FOrder > b->FOrder; });
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

void TComponent::GetChildren(const TGetChildProc&, TComponent*)
{
}

void TComponent::SetParentComponent(TComponent*)
{
}

void TComponent::GetComponentsWithoutParent(const TGetChildProc& proc) const
{
    Pack();
    for (const TSlot& slot : FComponents)
        if (!slot.Component->HasParent()) proc(slot.Component);
}

void TComponent::Loaded()
{
    SetComponentState(TComponentStateFlag::csLoading, false);
}

void TComponent::SetComponentState(TComponentStateFlag flag, bool on)
{
    if (on)
        FComponentState.Include(flag);
    else
        FComponentState.Exclude(flag);
}

void TComponent::Insert(TComponent* component)
{
    component->FOwner = this;
    component->FOrder = ++FNextOrder;
    FComponents.push_back({ component, component->FOrder });
    IndexName(component);
}

void TComponent::Remove(TComponent* component)
{
    if (const auto it = FindSlot(component->FOrder); it != FComponents.end()) {
        it->Component = nullptr;
        ++FGaps;
    }
    // Gaps outnumbering the owned components are closed, so that the list stays small.
    if (2 * FGaps > FComponents.size()) Pack();
    UnindexName(component);
    component->DropSiblingWatches();
    component->FOwner = nullptr;
}

void TComponent::IndexName(TComponent* component)
{
    if (component->FName.empty()) return;
    if (!FNameIndex) FNameIndex = std::make_unique<std::unordered_map<String, TComponent*>>();
    FNameIndex->emplace(UpperCase(component->FName), component);
}

void TComponent::UnindexName(TComponent* component)
{
    if (component->FName.empty() || !FNameIndex) return;
    const auto it = FNameIndex->find(UpperCase(component->FName));
    if (it != FNameIndex->end() && it->second == component) FNameIndex->erase(it);
}

// Leaving its owner, a component is no sibling of the others any more.
void TComponent::DropSiblingWatches()
{
    for (TComponent* sibling : FSiblingWatches) sibling->FSiblingWatches.erase(this);
    FSiblingWatches.clear();
}

void TComponent::NotifyFreeNotifies()
{
    // Each link is undone on both sides before the watcher hears of it, so a watcher
    // whose Notification does not call the inherited one keeps no dangling pointer.
    while (TComponent* watcher = FFreeNotifies.TakeLast()) {
        watcher->FFreeNotifies.Remove(this);
        watcher->Notification(this, TOperation::opRemove);
    }
}

void TComponent::ClearGuardedRefs()
{
    // One at a time from the head: a holder told may drop or add references.
    while (FGuardedRefs) FGuardedRefs->TargetFreed();
}

void FireCreateEvent(bool& fired, const TNotifyEvent& event, TObject* sender)
{
    if (fired) return;
    fired = true;
    if (event) event(sender);
}

void FireDestroyEvent(bool& fired, const TNotifyEvent& event, TObject* sender) noexcept
{
    try {
        FireCreateEvent(fired, event, sender);
    } catch (...) {
    }
}

void TComponent::MarkRuntimeValue(StringView property, TRuntimeValues::TValue value)
{
    if (!FRuntimeValues) FRuntimeValues = std::make_unique<TRuntimeValues>();
    FRuntimeValues->Mark(property, std::move(value));
}

bool TComponent::HoldsRuntimeValue(const TPropertyInfo& property) const
{
    return FRuntimeValues && FRuntimeValues->Holds(*this, property);
}
