#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/stdctrls/Buttons.h"

// taRightJustify puts the box at the left and the caption to its right;
// taLeftJustify puts the caption at the left and the box at the right edge.
using TQNCBAlignment = TLeftRight;

// Where the owner-drawn check box puts its parts, for a control of Width x Height.

// The auto size: as high as the glyph or the text line ("Wg" height + 2), as
// wide as the glyph plus 2 + the caption + 2 when there is a caption.
TSize CheckBoxAutoSize(TSize glyph, Integer lineHeight, bool hasCaption, Integer captionWidth);
// The glyph's rectangle: vertically centred, at the left edge or at the right one.
TRect CheckBoxGlyphRect(Integer width, Integer height, TSize glyph, TQNCBAlignment alignment);
// The caption's rectangle (before the one-pixel inset the text is drawn in),
// kept within the control and clear of the glyph at the right.
TRect CheckBoxTextRect(Integer width, Integer height, Integer glyphWidth, TSize text, TQNCBAlignment alignment);
