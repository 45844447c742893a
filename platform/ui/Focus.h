#pragma once

#include "platform/ui/Messages.h"

// The window with the keyboard focus and the window that has captured the mouse.
// Both are 0 when there is none, and become 0 when their window is destroyed.

HWND GetFocus();
// Moves the focus: WM_KILLFOCUS (wParam: the new window) to the window losing it,
// then WM_SETFOCUS (wParam: the old one) to the new one. A kill-focus handler that
// moves the focus elsewhere wins, and the new window gets no WM_SETFOCUS. Answers
// the window that had the focus; 0 and no change for a handle naming no window.
HWND SetFocus(HWND handle);

HWND GetCapture();
// While a window has the capture, every mouse message goes to it. Answers the
// window that had it before. The window that loses it gets WM_CAPTURECHANGED
// (lParam: the window that has it now).
HWND SetCapture(HWND handle);
bool ReleaseCapture();
