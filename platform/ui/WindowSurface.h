#pragma once

#include "platform/ui/Messages.h"

#include <cstddef>

class TSurface;

// The pixels of each window, kept across paints: only the part that can be
// seen, within the desktop and the client areas of the windows it lies in, so
// a window far larger than the screen holds no more than the screen. A surface
// is made when first asked for and made anew when that part has changed since
// (the window moved or was resized); what the old one held of the new part is
// kept, and the rest of it is invalidated, to be painted when it comes in sight.

// The client area's seen pixels, in client coordinates; nullptr for a handle
// that names no control's window.
TSurface* ClientSurface(HWND handle);
// The whole window's seen pixels, in window coordinates, for the frame; nullptr
// for a window without a frame.
TSurface* FrameSurface(HWND handle);
// Fits every window's surfaces to what can be seen of it now; before painting.
void FitWindowSurfaces();
// The bytes of pixels all windows' surfaces hold.
std::size_t WindowSurfaceBytes();
// The window is gone: its surfaces go with it.
void DiscardWindowSurfaces(HWND handle);
