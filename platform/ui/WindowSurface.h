#pragma once

#include "platform/ui/Messages.h"

class TSurface;

// The pixels of each window, kept across paints. A surface is made when first
// asked for and made anew, its contents discarded, when the window's size has
// changed since; the window was invalidated by the resize.

// The client area's pixels, of the client size; nullptr for a handle that names
// no control's window.
TSurface* ClientSurface(HWND handle);
// The whole window's pixels, of the window size, for the frame; nullptr for a
// window without a frame.
TSurface* FrameSurface(HWND handle);
// The window is gone: its surfaces go with it.
void DiscardWindowSurfaces(HWND handle);
