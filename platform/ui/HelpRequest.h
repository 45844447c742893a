#pragma once

#include "platform/ui/Messages.h"

class TControl;

// The platform's F1 help request. As on the platform it comes from the key itself,
// not from a key handler: after an F1 key down has been dispatched, WM_HELP
// (lParam: a HELPINFO of kind HELPINFO_WINDOW) is sent to the window with the focus,
// or to the key's window when none has it, whether a KeyDown handler took the key
// or not. Sent, not posted, so WH_CALLWNDPROC hooks see it.

// The message loop's step after dispatching Msg; does nothing for other messages.
void RequestHelpAfterKey(const TMsg& msg);

// DefWindowProcW's handling of WM_HELP: a child window passes the request on to
// its parent. Answers the parent's result; 0 for a window without a parent.
LRESULT PassHelpToParent(HWND handle, WPARAM wParam, LPARAM lParam);

// The control that answers a help request for the item window: the item's control
// or the nearest parent whose HelpContext is not 0; nullptr when there is none.
TControl* HelpContextControl(HWND itemHandle);
