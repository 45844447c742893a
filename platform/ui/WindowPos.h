#pragma once

#include "platform/ui/Messages.h"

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

// SetWindowPos's places in the z-order.
constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;

// Moves, sizes, restacks (above all siblings or below them), shows or hides the
// window, and with SWP_FRAMECHANGED has its frame calculated and painted anew. X
// and Y are in the parent's client coordinates. Windows are never activated
// here, so SWP_NOACTIVATE changes nothing. False for a handle that names no window.
bool SetWindowPos(HWND handle, HWND insertAfter, Integer x, Integer y, Integer cx, Integer cy, Cardinal flags);
