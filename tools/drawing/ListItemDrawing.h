#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"
#include "platform/ui/OwnerDraw.h"

class TBitmap;
class TCanvas;

// DrawItemGlyphAndText looks at the owner-draw state bits ODS_GRAYED and ODS_DISABLED.
// The glyph is drawn in a square of 70 % of the item's height.
constexpr Cardinal ODS_SQUAREGLYPH = 0x0400;

// Alignments of an item's glyph and caption.
constexpr Integer ItemAlignLeft = 0;
constexpr Integer ItemAlignRight = 1;
constexpr Integer ItemAlignCenter = 2;

// Draws a list item: a glyph (optional) and a marked-up caption Spacing apart,
// aligned in Rect and centred vertically. GlyphWidth scales the glyph's width to
// the box height (0: the glyph's own width). DrawFlags with DT_WORDBREAK wrap the
// caption to Rect. A grayed or disabled item draws its caption in clGrayText
// (the font keeps that colour) and its glyph embossed.
void DrawItemGlyphAndText(TCanvas& canvas, Integer spacing, const TRect& rect, const TBitmap* glyph,
                          StringView caption, Integer alignment, Cardinal state, Integer glyphWidth,
                          Cardinal drawFlags);
