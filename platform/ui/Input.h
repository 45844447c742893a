#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/ui/InputTypes.h"

// Keyboard and mouse input as a display backend (or a test) delivers it. Each
// call records the key or button state and posts the message, so it reaches its
// window through the queue and the input hooks: keys go to the focused window
// (the active form when nothing has the focus). Mouse messages go to the window
// that has the capture, as client messages wherever the point lies; without a
// capture the window under the point is asked WM_NCHITTEST, and an answer other
// than HTCLIENT makes them WM_NC* messages (wParam the hit-test code, lParam the
// screen point).

// Shift also sets the modifier keys' state, as if they had been pressed first.
void InjectKeyDown(Word virtualKey, TShiftState shift = {});
void InjectKeyUp(Word virtualKey, TShiftState shift = {});
// A typed character without its key (input methods, pasted text).
void InjectChar(WideChar character);
// Points are screen coordinates; the cursor moves there.
void InjectMouseDown(TMouseButton button, TPoint point, TShiftState shift = {});
void InjectMouseUp(TMouseButton button, TPoint point, TShiftState shift = {});
void InjectMouseMove(TPoint point, TShiftState shift = {});
// The wheel turned by WheelDelta (WHEEL_DELTA a notch, away from the user
// positive) with the cursor at Point: WM_MOUSEWHEEL goes to the focused window.
void InjectMouseWheel(Integer wheelDelta, TPoint point, TShiftState shift = {});

// Two presses of a button on one window within this many ms of the window
// system's clock, and within 2 pixels of each other, make a double click when the
// window's class has CS_DBLCLKS: the second comes as WM_*BUTTONDBLCLK.
Cardinal GetDoubleClickTime();

// The visible, enabled window at a screen point, searched from the active form
// and the top of each z-order down; 0 over no window.
HWND WindowFromPoint(TPoint point);

// For WM_KEYDOWN of a key that types a character, posts the WM_CHAR that follows
// it. True when it posted one.
bool TranslateMessage(const TMsg& msg);
// One step of a message loop: key messages first go to their control as CN_*
// notifications (dialog keys such as Tab are taken there); a button press on a
// form that is not active activates it; what is left is translated and
// dispatched.
void HandleQueuedMessage(const TMsg& msg);
