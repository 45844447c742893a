#include "platform/ui/Controls.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawText.h"

// Font, colour, the hint switch and the BiDi mode, each with its Parent* flag:
// the parent's value reaches its children through CM_PARENT*CHANGED, and a
// control follows while its flag is set; the BiDi mode is read from the parent.

void TControl::FontChanged()
{
    FParentFont = false;
    Perform(CM_FONTCHANGED);
}

void TControl::SetColor(TColor value)
{
    if (value == FColor) return;
    FColor = value;
    FParentColor = false;
    Perform(CM_COLORCHANGED);
}

void TControl::SetShowHint(bool value)
{
    if (value == FShowHint) return;
    FShowHint = value;
    FParentShowHint = false;
    Perform(CM_SHOWHINTCHANGED);
}

void TControl::SetParentFont(bool value)
{
    if (value == FParentFont) return;
    FParentFont = value;
    if (FParent) Perform(CM_PARENTFONTCHANGED);
}

void TControl::SetParentColor(bool value)
{
    if (value == FParentColor) return;
    FParentColor = value;
    if (FParent) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentShowHint(bool value)
{
    if (value == FParentShowHint) return;
    FParentShowHint = value;
    if (FParent) Perform(CM_PARENTSHOWHINTCHANGED);
}

// Taking the parent's value goes through the ordinary setter, which clears the
// flag; it is set again afterwards, since the control still follows.

void TControl::CMParentFontChanged(TMessage&)
{
    if (!FParentFont || !FParent) return;
    SetFont(&FParent->GetFont());
    FParentFont = true;
}

void TControl::CMParentColorChanged(TMessage&)
{
    if (!FParentColor || !FParent) return;
    SetColor(FParent->GetColor());
    FParentColor = true;
}

void TControl::CMParentShowHintChanged(TMessage&)
{
    if (!FParentShowHint || !FParent) return;
    SetShowHint(FParent->GetShowHint());
    FParentShowHint = true;
}

void TWinControl::NotifyControls(Cardinal msg)
{
    TMessage message { msg, 0, 0, 0 };
    for (TControl* child : std::vector<TControl*>(FControls)) child->WindowProc(message);
}

void TWinControl::CMFontChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    NotifyControls(CM_PARENTFONTCHANGED);
}

void TWinControl::CMColorChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    NotifyControls(CM_PARENTCOLORCHANGED);
}

void TWinControl::CMShowHintChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    NotifyControls(CM_PARENTSHOWHINTCHANGED);
}

TBiDiMode TControl::GetBiDiMode() const
{
    if (FParentBiDiMode && FParent) return FParent->GetBiDiMode();
    return FBiDiMode;
}

void TControl::SetBiDiMode(TBiDiMode value)
{
    const TBiDiMode before = GetBiDiMode();
    FParentBiDiMode = false;
    FBiDiMode = value;
    if (value != before) Perform(CM_BIDIMODECHANGED);
}

void TControl::SetParentBiDiMode(bool value)
{
    if (value == FParentBiDiMode) return;
    const TBiDiMode before = GetBiDiMode();
    // The mode read so far stays the control's own when it stops following.
    if (!value) FBiDiMode = before;
    FParentBiDiMode = value;
    if (GetBiDiMode() != before) Perform(CM_BIDIMODECHANGED);
}

void TControl::CMBiDiModeChanged(TMessage&) { Invalidate(); }

void TControl::CMParentBiDiModeChanged(TMessage&)
{
    if (FParentBiDiMode) Perform(CM_BIDIMODECHANGED);
}

void TWinControl::CMBiDiModeChanged(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    NotifyControls(CM_PARENTBIDIMODECHANGED);
}

Cardinal TControl::DrawTextBiDiModeFlags(Cardinal flags) const
{
    if (UseRightToLeftAlignment()) {
        if ((flags & (DT_CENTER | DT_RIGHT)) == DT_LEFT)
            flags |= DT_RIGHT;
        else if (flags & DT_RIGHT)
            flags &= ~DT_RIGHT;
    }
    return flags | DrawTextBiDiModeFlagsReadingOnly();
}

Cardinal TControl::DrawTextBiDiModeFlagsReadingOnly() const
{
    return UseRightToLeftReading() ? DT_RTLREADING : 0;
}

void TControl::UpdateTextFlags(TCanvas& canvas) const
{
    if (UseRightToLeftReading())
        canvas.TextFlags |= ETO_RTLREADING;
    else
        canvas.TextFlags &= ~ETO_RTLREADING;
}
