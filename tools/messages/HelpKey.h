#pragma once

#include "platform/classes/ComponentRef.h"
#include "platform/rtl/Types.h"
#include "platform/ui/Hooks.h"

class TControl;
class TWinControl;

// F1 help of the framework's controls: the long part of a control's hint (after
// the first "|") is shown in a help box.

// The F1 handler that controls call from their key-down handling. Other keys do
// nothing. A hint without help text leaves Key as it is, for the platform's own
// help. While the box is shown, the control or parent that carries the help
// context has HelpContext -1, so no platform help answers for it meanwhile.
// Answers 1, or the box's answer when a box was shown (Key is then 0).
Integer HandleHelpKey(TWinControl* control, Word& key);

// The control itself or its nearest parent with a help context; else the top-most parent.
TControl* HelpContextOwner(TControl* control);

// Holds a control's HelpContext at Value for its lifetime and gives the old one
// back, also when an exception passes. Without a control it does nothing; a
// control freed meanwhile (by a handler while the help box is up) gets nothing back.
class THelpContextHold {
public:
    THelpContextHold(TControl* control, Integer value);
    ~THelpContextHold();
    THelpContextHold(const THelpContextHold&) = delete;
    THelpContextHold& operator=(const THelpContextHold&) = delete;

private:
    TComponentRef<TControl> FControl;
    Integer FSaved;
};

// Help on request: a windowed control as for F1; a control without a window
// shows its whole hint, unsplit, in a help box.
Integer ShowControlHelp(TControl* control);

// Swallows the WM_HELP that the platform sends for the F1 press a control has
// just handled itself: a one-shot WH_CALLWNDPROC hook that ends with the next
// sent message, whatever it is. Installs nothing while one is installed.
void IgnoreNextHelpMessage();

// The hook's handle; 0 while none is installed.
HHOOK HelpMessageHook();
