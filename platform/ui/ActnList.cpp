/*
 * Links actions to the action lists that hold them, and registers the published properties that
 * resources read and write. An action keeps a pointer to its list, and the list keeps a vector of
 * its actions. SetActionList updates both sides together. The list's destructor clears the
 * actions' side, and Notification drops a departing action's entry. The list also holds the image
 * list that the actions' ImageIndex refers to.
 */
#include "platform/ui/ActnList.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/ImageList.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

namespace {

const TPublishedProperties& ActionProperties()
{
    // The table is built once, on the first call, and shared from then on. The defaults given here
    // are the fields' starting values: Checked false, Enabled true, ImageIndex -1 and Visible
    // true.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        all.Properties.push_back(Property(u"Caption", &TCustomAction::Caption));
        all.Properties.push_back(Property(u"Checked", &TCustomAction::Checked).WithDefault(0));
        all.Properties.push_back(Property(u"Enabled", &TCustomAction::Enabled).WithDefault(1));
        all.Properties.push_back(Property(u"Hint", &TCustomAction::Hint));
        all.Properties.push_back(Property(u"ImageIndex", &TCustomAction::ImageIndex).WithDefault(-1));
        all.Properties.push_back(Property(u"Visible", &TCustomAction::Visible).WithDefault(1));
        // Each event pairs the callable member with its String companion field, OnExecuteMethod or
        // OnUpdateMethod.
        all.Properties.push_back(
            EventProperty(u"OnExecute", &TCustomAction::OnExecute, &TCustomAction::OnExecuteMethod));
        all.Properties.push_back(EventProperty(u"OnUpdate", &TCustomAction::OnUpdate, &TCustomAction::OnUpdateMethod));
        return all;
    }();
    return properties;
}

const TPublishedProperties& ActionListProperties()
{
    static const TPublishedProperties properties = [] {
        TPublishedProperties all;
        TPropertyInfo images;
        images.Name = u"Images";
        images.Kind = TPropertyKind::pkComponent;
        // Images is a component reference, so it is published through getter and setter callbacks
        // that cast the persistent back to the list. The setter converts the component with
        // As<TImageList>.
        images.GetComponent = [](const TPersistent& p) -> TComponent* {
            return static_cast<const TCustomActionList&>(p).GetImages();
        };
        images.SetComponent = [](TPersistent& p, TComponent* c) {
            static_cast<TCustomActionList&>(p).SetImages(As<TImageList>(c));
        };
        all.Properties.push_back(std::move(images));
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS(TCustomAction, TComponent)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TAction, TCustomAction, ActionProperties)
KELVO_DEFINE_CLASS(TCustomActionList, TComponent)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TActionList, TCustomActionList, ActionListProperties)

TCustomAction::TCustomAction(TComponent* owner) : TComponent(owner) {}

// Leaving the list removes this pointer from the list's vector, so the list keeps no entry for a
// destroyed action.
TCustomAction::~TCustomAction() { SetActionList(nullptr); }

void TCustomAction::SetActionList(TCustomActionList* value)
{
    // Setting the same list again returns early. Without this, the action would be erased and
    // pushed back, moving it to the end of the list's order.
    if (value == FActionList) return;
    // The action is erased from the old list and appended to the new one. For example, moving an
    // action into a list holding a and b puts it third.
    if (FActionList) std::erase(FActionList->FActions, this);
    FActionList = value;
    if (value) value->FActions.push_back(this);
}

TImageList* TCustomAction::Images() const { return FActionList ? FActionList->GetImages() : nullptr; }

// Returns false when there is no handler; Execute ignores this result.
bool TCustomAction::Update()
{
    if (!OnUpdate) return false;
    OnUpdate(this);
    return true;
}

bool TCustomAction::Execute()
{
    // Update runs first, so OnUpdate can set Enabled before it is tested. A disabled action, or
    // one without OnExecute, returns false.
    Update();
    if (!Enabled || !OnExecute) return false;
    OnExecute(this);
    return true;
}

TComponent* TCustomAction::GetParentComponent() const { return FActionList; }

// Reading a resource sets the parent through SetActionList, so both the action and the list stay
// in step.
void TCustomAction::SetParentComponent(TComponent* parent) { SetActionList(As<TCustomActionList>(parent)); }

TCustomActionList::~TCustomActionList()
{
    // The actions belong to the form and outlive the list.
    for (TCustomAction* action : FActions) action->FActionList = nullptr;
    // Every action's pointer is cleared before the vector empties. A later action destructor then
    // finds no list and returns early in SetActionList, without touching this freed object.
    FActions.clear();
}

TCustomAction* TCustomActionList::Actions(Integer index) const
{
    // Both ends are checked: with 3 actions, index 3 or -1 raises EListError.
    if (index < 0 || index >= ActionCount())
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FActions[static_cast<std::size_t>(index)];
}

TImageList* TCustomActionList::GetImages() const { return FImages; }

void TCustomActionList::SetImages(TImageList* value) { FImages = value; }

// Only actions owned by Root are reported; actions in this list with another owner are skipped.
void TCustomActionList::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    for (TCustomAction* action : FActions)
        if (action->Owner() == root) proc(action);
}

void TCustomActionList::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    // Only removals matter. The match compares addresses only, so the departing action is never
    // dereferenced.
    if (operation != TOperation::opRemove) return;
    // An action going away is half destroyed by now: only its entry is dropped.
    std::erase_if(FActions, [component](const TCustomAction* action) { return action == component; });
}
