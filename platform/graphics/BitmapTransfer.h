#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"

#include <memory>

class TBitmap;
class TCanvas;

// Bitmap transfers of the platform's device-context calls, done pixel by pixel on
// the canvas's surface within its clip. They are not recorded as canvas calls.
// Where source and target sizes differ, the nearest source pixel is taken.

// Raster operations BitBlt knows.
constexpr Cardinal SRCCOPY = 0x00CC0020;
// With a monochrome source, text colour black and background white: the brush
// colour where the source is black, the target left as it was where it is white.
constexpr Cardinal ROP_DSPDxax = 0x00E20746;

// Copies Width x Height pixels of Source from (SourceX, SourceY) to (X, Y).
// Returns False, drawing nothing, for a raster operation it does not know.
bool BitBlt(TCanvas& canvas, Integer x, Integer y, Integer width, Integer height, const TBitmap& source,
            Integer sourceX, Integer sourceY, Cardinal rop);

// Draws Bitmap scaled to Rect; a transparent bitmap leaves its transparent colour out.
void StretchDraw(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap);
// Draws Bitmap scaled to Rect, leaving out every pixel of the colour TransparentColor.
void StretchDrawTransparent(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, TColor transparentColor);

// Copies the part Source of Bitmap onto Dest; the pixels of Color take the canvas
// brush colour instead (they are left out with a bsClear brush).
void BrushCopy(TCanvas& canvas, const TRect& dest, const TBitmap& bitmap, const TRect& source, TColor color);

// A black-and-white copy: the pixels of Background become white, all others black.
std::unique_ptr<TBitmap> MonochromeCopy(const TBitmap& bitmap, TColor background);
