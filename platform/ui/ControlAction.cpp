/*
 * Links a control to an action and copies the action's caption, enabled state, hint and visibility
 * into the control.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/ActnList.h"

TCustomAction* TControl::GetAction() const { return FAction; }

void TControl::SetAction(TCustomAction* value)
{
    if (value == FAction) return;
    FAction = value;
    if (!value) return;
    // While the action is still loading, checkDefaults is true and ActionChange overwrites only
    // the properties that still hold their defaults.
    ActionChange(*value, value->ComponentState().Contains(TComponentStateFlag::csLoading));
}

void TControl::ActionChange(const TCustomAction& action, bool checkDefaults)
{
    // With checkDefaults, each value is taken only while the control keeps its default: an empty
    // caption or hint, enabled, visible.
    if (!checkDefaults || GetCaption().empty()) SetCaption(action.Caption);
    if (!checkDefaults || GetEnabled()) SetEnabled(action.Enabled);
    if (!checkDefaults || Hint.empty()) Hint = action.Hint;
    if (!checkDefaults || GetVisible()) SetVisible(action.Visible);
}
