#include "platform/ui/Controls.h"

#include "platform/ui/ActnList.h"

void TControl::SetAction(TCustomAction* value)
{
    if (value == FAction) return;
    if (FAction) FAction->RemoveFreeNotification(this);
    FAction = value;
    if (!value) return;
    value->FreeNotification(this);
    ActionChange(*value, value->ComponentState().Contains(TComponentStateFlag::csLoading));
}

void TControl::ActionChange(const TCustomAction& action, bool checkDefaults)
{
    if (!checkDefaults || GetCaption().empty()) SetCaption(action.Caption);
    if (!checkDefaults || GetEnabled()) SetEnabled(action.Enabled);
    if (!checkDefaults || Hint.empty()) Hint = action.Hint;
    if (!checkDefaults || GetVisible()) SetVisible(action.Visible);
}
