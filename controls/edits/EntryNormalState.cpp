/*
 * Swaps an entry control between its normal look and an error look, and Restore takes what the
 * program set meanwhile as the new normal look.
 */
#include "controls/edits/EntryNormalState.h"

#include "platform/ui/Controls.h"
#include "tools/text/TextUtils.h"

void TEntryNormalState::AdoptProgramSettings(const TControl& control)
{
    // A colour equal to FErrorColor is the error look itself; after MarkErrorShown there is no
    // error colour, so nothing is taken.
    if (FErrorShown) {
        // Only a colour other than the error colour is the program's own.
        if (FErrorColor && control.GetColor() != *FErrorColor) NormalColor = control.GetColor();
        return;
    }
    // A control left in the error state by its descendant shows no normal look.
    if (!NormalState) return;
    NormalColor = control.GetColor();
    NormalHint = control.Hint;
    NormalShowHint = control.GetShowHint();
}

void TEntryNormalState::Restore(TControl& control)
{
    // Adopting comes before FErrorShown is cleared, because it reads that flag: with error colour
    // clRed, a colour set to clYellow during the error becomes the normal colour.
    AdoptProgramSettings(control);
    FErrorShown = false;
    FErrorColor.reset();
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
    FErrorShown = true;
    FErrorColor = errorColor;
    control.SetColor(errorColor);
    control.SetShowHint(true);
    if (!IsBlank(errorText)) control.Hint = errorText;
}

void TEntryNormalState::MarkErrorShown()
{
    FErrorShown = true;
    FErrorColor.reset();
}
