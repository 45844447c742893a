#pragma once

#include "platform/rtl/Geometry.h"

class TBitmap;
class TCanvas;

// The embossed look of a disabled glyph: Rect is filled with clBtnFace and the
// glyph's shape is drawn in white one pixel right and down, then in clGray on
// top, at the glyph's own size. The glyph's background (its transparent colour)
// stays clear. The canvas keeps its colours.
void DrawDisabledGlyph(TCanvas& canvas, const TRect& rect, const TBitmap& glyph);

// Draws the first image of a glyph strip (images side by side, as many as the
// strip is heights wide) at Rect's left, centred vertically, its bottom-left
// colour taking the canvas brush. Disabled, the strip's second image, or the
// embossed first one when the strip has only one. No glyph or an empty one draws
// nothing.
void DrawGlyphInRect(TCanvas& canvas, const TRect& rect, const TBitmap* glyph, bool enabled);
