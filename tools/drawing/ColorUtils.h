#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"

class TCanvas;
class TControl;
class TMonitor;

// Colours derived from the platform's colours. Results are RGB colours with each
// channel clamped to 0..255; a system colour is resolved through its index first.

// The system colour of Index with each channel moved by its delta. A negative
// index raises ERangeError.
TColor ShiftSysColor(Integer index, Integer deltaRed, Integer deltaGreen, Integer deltaBlue);
TColor ShiftColor(TColor color, Integer deltaRed, Integer deltaGreen, Integer deltaBlue);
// Each channel := Round(channel * percent / 100), halves to the even neighbour.
TColor ScaleColor(TColor color, Double percentRed, Double percentGreen, Double percentBlue);
// The colour as the screen shows it.
TColor NearestScreenColor(TColor color);

// Fills Rect with one-pixel lines of the canvas pen, from StartColor on the top
// line towards EndColor (line i: start + Trunc(i * (end - start) / height), so the
// last line stops one step short of EndColor). Both must be RGB colours: a system
// colour raises ERangeError. The pen colour is restored afterwards.
void DrawVerticalGradient(TCanvas& canvas, const TRect& rect, TColor startColor, TColor endColor);

// The control's rectangle on the screen; the empty rectangle without a control.
void GetControlScreenRect(const TControl* control, TRect& rect);
// The first monitor that holds the control's top-left screen corner strictly
// inside; the first monitor when none does.
TMonitor GetControlMonitor(const TControl* control);
