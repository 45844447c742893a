#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Types.h"

#include <optional>

class TControl;

// The normal look of an entry control (colour, hint, ShowHint), which an error
// state covers until the control is entered again. What the program sets on the
// control in the normal look becomes the normal look.
struct TEntryNormalState {
    bool NormalState { true };
    TColor NormalColor { clWindow };
    String NormalHint;
    bool NormalShowHint { false };

    // Back to the normal look; NormalState becomes True. A colour, hint or
    // ShowHint the program set since is taken as the normal one first.
    void Restore(TControl& control);
    void SetNormalHint(TControl& control, const String& hint);
    void SetNormalColor(TControl& control, TColor color);
    // After loading: the streamed colour, hint and ShowHint are the normal ones.
    void TakeLoaded(TControl& control);
    // The error look: the error colour, the hint shown, ErrorText as the hint
    // unless it is blank.
    void ShowError(TControl& control, TColor errorColor, const String& errorText);
    // The error look without a colour of its own (the caller paints it).
    void MarkErrorShown();

private:
    void AdoptProgramSettings(const TControl& control);

    // Set while an error look covers the normal one; the colour it showed, if any.
    bool FErrorShown { false };
    std::optional<TColor> FErrorColor;
};
