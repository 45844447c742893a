#pragma once

#include "platform/ui/Messages.h"

class TWinControl;

// SetWindowPos's flags: what to leave alone and what else to do.
constexpr Cardinal SWP_NOSIZE = 0x0001;
constexpr Cardinal SWP_NOMOVE = 0x0002;
constexpr Cardinal SWP_NOZORDER = 0x0004;
constexpr Cardinal SWP_NOREDRAW = 0x0008;
constexpr Cardinal SWP_NOACTIVATE = 0x0010;
// The frame changed: WM_NCCALCSIZE is sent and the window is painted anew.
constexpr Cardinal SWP_FRAMECHANGED = 0x0020;
constexpr Cardinal SWP_SHOWWINDOW = 0x0040;
constexpr Cardinal SWP_HIDEWINDOW = 0x0080;

// SetWindowPos's places in the z-order. HWND_TOPMOST puts a top-level window
// into the layer above all others (WS_EX_TOPMOST), HWND_NOTOPMOST takes it out.
constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
constexpr HWND HWND_TOPMOST = -1;
constexpr HWND HWND_NOTOPMOST = -2;

// Moves, sizes, restacks (above all siblings or below them), shows or hides the
// window, and with SWP_FRAMECHANGED has its frame calculated and painted anew. X
// and Y are in the parent's client coordinates. A form shown here becomes the
// active form unless SWP_NOACTIVATE is given. False for a handle that names no window.
bool SetWindowPos(HWND handle, HWND insertAfter, Integer x, Integer y, Integer cx, Integer cy, Cardinal flags);

// ShowWindow's commands.
constexpr Integer SW_HIDE = 0;
constexpr Integer SW_SHOWNORMAL = 1;
constexpr Integer SW_SHOWNOACTIVATE = 4;
constexpr Integer SW_SHOW = 5;
constexpr Integer SW_SHOWNA = 8;

// Hides or shows the window; SW_SHOWNOACTIVATE and SW_SHOWNA leave the active
// form and the focus where they are. Answers whether the window was visible
// before; False for a handle that names no window or a command not listed above.
bool ShowWindow(HWND handle, Integer command);
// Shows a window without making it the active form or moving the focus.
void ShowWindowWithoutActivation(TWinControl& window);
