#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/stdctrls/SpeedButtons.h"

class TBitmap;
class TCanvas;

// Where a button's glyph and caption go inside Client.
struct TButtonLayoutResult {
    TPoint GlyphPos;
    TRect TextBounds;
};

// Places a glyph of GlyphSize and a caption (measured in the canvas font) inside
// Client by Layout, Margin and Spacing as the platform's buttons do, then moves
// both by Offset (the pressed look).
TButtonLayoutResult CalcButtonLayout(TCanvas& canvas, const TRect& client, TPoint offset, const String& caption,
                                     TSize glyphSize, TButtonLayout layout, Integer margin, Integer spacing);

// Draws picture Index of the NumGlyphs side by side in Glyph at Pos, leaving the
// glyph's transparent colour out. A disabled button without a picture of its own
// (Index beyond the pictures) shows the first one embossed.
void DrawButtonGlyph(TCanvas& canvas, const TBitmap& glyph, Integer numGlyphs, TButtonState state, TPoint pos);
