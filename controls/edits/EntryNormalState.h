#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Types.h"

class TControl;

// The normal look of an entry control (colour, hint, ShowHint), which an error
// state covers until the control is entered again.
struct TEntryNormalState {
    bool NormalState { true };
    TColor NormalColor { clWindow };
    String NormalHint;
    bool NormalShowHint { false };

    // Back to the normal look; NormalState becomes True.
    void Restore(TControl& control);
    void SetNormalHint(TControl& control, const String& hint);
    void SetNormalColor(TControl& control, TColor color);
    // After loading: the streamed colour, hint and ShowHint are the normal ones.
    void TakeLoaded(TControl& control);
    // The error look: the error colour, the hint shown, ErrorText as the hint
    // unless it is blank.
    static void ShowError(TControl& control, TColor errorColor, const String& errorText);
};
