#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"

class TCanvas;

// Draws Width nested one-pixel frames inside Rect: left and top edges in
// TopColor, right and bottom edges in BottomColor. Rect comes back moved in by
// Width on every side, ready for what lies inside the frame. The canvas's pen
// and brush are as they were.
void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, Integer width);

// Fills Outer but for Inner, which lies within it, with the canvas's brush; an
// empty Inner leaves nothing out.
void FillRing(TCanvas& canvas, const TRect& outer, const TRect& inner);
