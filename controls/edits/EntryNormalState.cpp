#include "controls/edits/EntryNormalState.h"

#include "platform/ui/Controls.h"
#include "tools/text/TextUtils.h"

void TEntryNormalState::Restore(TControl& control)
{
    control.SetColor(NormalColor);
    control.Hint = NormalHint;
    control.SetShowHint(NormalShowHint);
    NormalState = true;
}

void TEntryNormalState::SetNormalHint(TControl& control, const String& hint)
{
    NormalHint = hint;
    control.Hint = hint;
}

void TEntryNormalState::SetNormalColor(TControl& control, TColor color)
{
    NormalColor = color;
    control.SetColor(color);
}

void TEntryNormalState::TakeLoaded(TControl& control)
{
    SetNormalColor(control, control.GetColor());
    SetNormalHint(control, control.Hint);
    NormalShowHint = control.GetShowHint();
}

void TEntryNormalState::ShowError(TControl& control, TColor errorColor, const String& errorText)
{
    control.SetColor(errorColor);
    control.SetShowHint(true);
    if (!IsBlank(errorText)) control.Hint = errorText;
}
