#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"

class TBitmap;
class TCanvas;

// Draws the part Source of Bitmap with its top-left at (X, Y), leaving out every
// pixel of the colour of Source's bottom-left pixel, the platform's automatic
// choice of a transparent colour; what is left out shows what was there. Only
// the canvas's clip is drawn on. Nothing is drawn for an empty part or a part
// outside the bitmap.
void DrawTransparentBitmap(TCanvas& canvas, Integer x, Integer y, const TBitmap& bitmap, const TRect& source);
// The same with a transparent colour of the caller's: every pixel of colour Key
// (an RGB colour) is left out.
void DrawBitmapPartWithout(TCanvas& canvas, Integer x, Integer y, const TBitmap& bitmap, const TRect& source,
    TColor key);
