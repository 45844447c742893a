#pragma once

#include "platform/rtl/Types.h"

#include <X11/Xlib.h>

// The properties a window manager and the X server read off a form's window.

// WM_NAME (Latin-1 when the caption fits it, UTF-8 otherwise) and _NET_WM_NAME.
void SetX11WindowName(Display* display, Window window, const String& caption);
// WM_CLASS: the program's file name without folder and extension, and the same
// with a capital first letter as the class.
void SetX11WindowClass(Display* display, Window window, const String& programFile);
// WM_HINTS: the window takes keyboard input and starts in the normal state.
void SetX11InputHint(Display* display, Window window);
