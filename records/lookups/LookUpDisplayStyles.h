#pragma once

#include "tools/pick/DisplayStyle.h"

// The three families of display styles that measuring and drawing test.
inline bool IsTextStyle(TDisplayStyle style) { return style != dsGlyph && style != dsPicture; }
inline bool IsGlyphStyle(TDisplayStyle style)
{
    return style == dsGlyph || style == dsCaptionGlyph || style == dsIdStrGlyph || style == dsIdGlyph;
}
inline bool IsPictureStyle(TDisplayStyle style) { return style >= dsPicture; }
// A column for a glyph or a picture.
inline bool IsImageStyle(TDisplayStyle style) { return IsGlyphStyle(style) || IsPictureStyle(style); }

// Which text of an item a style shows (the glyph and picture alone show the caption).
enum class TStyleText { Caption, IdStr, Id };
inline TStyleText StyleText(TDisplayStyle style)
{
    switch (style) {
    case dsIdStr:
    case dsIdStrGlyph:
    case dsIdStrPicture: return TStyleText::IdStr;
    case dsId:
    case dsIdGlyph:
    case dsIdPicture: return TStyleText::Id;
    default: return TStyleText::Caption;
    }
}
