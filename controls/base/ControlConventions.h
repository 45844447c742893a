#pragma once

#include "platform/rtl/Types.h"

struct TMessage;
class TWinControl;

// What the library's controls share: a hint shows only while ShowControlHints
// is on, and F1 goes to the program's help handler.

// CM_HINTSHOW: with hints switched off the hint is cancelled (Result 1) and the
// answer is True, so the control passes the message on only when it is False.
bool CancelHintWhenSwitchedOff(TMessage& message);

// KeyDown: F1 goes to HandleHelpKey and is swallowed (Key becomes 0); when a
// help box was shown, the platform's help request for the same press is
// swallowed too, so one F1 gives one help. True when Key was F1, else the
// control hands the key to the platform.
bool TakeHelpKey(TWinControl& control, Word& key);

// The help box of the control's hint as for F1, with the platform's help for
// the same press swallowed when the box was shown. True when it was shown.
bool ShowHelpBoxOnce(TWinControl& control);
