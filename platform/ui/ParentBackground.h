#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/ui/Messages.h"

class TCanvas;

// Draws on DC what the parent of Window painted under Rect (Window's client
// coordinates; nullptr: the whole client area), so a control can show its
// parent's background behind itself. Only the part inside DC's clip is drawn.
// False when Window has no parent window or nothing is painted there yet.
bool DrawThemeParentBackground(HWND window, TCanvas& dc, const TRect* rect);
