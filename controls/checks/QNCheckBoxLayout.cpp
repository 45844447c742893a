/*
 * Computes where the owner-drawn check box puts its glyph and caption inside a Width x Height
 * control, and its size when AutoSize is on. The functions are pure: they take sizes and the
 * alignment and hold no state, so painting and sizing agree as long as both pass the same glyph
 * size.
 */
#include "controls/checks/QNCheckBoxLayout.h"

#include <algorithm>

namespace {

// Between the glyph and the caption, and after the caption.
constexpr Integer kCaptionGap = 2;

} // namespace

TSize CheckBoxAutoSize(TSize glyph, Integer lineHeight, bool hasCaption, Integer captionWidth)
{
    // Example: a 13x13 glyph with a 40-pixel caption gives 13 + 2 + 40 + 2 = 57 wide; without a
    // caption the width is just 13.
    const Integer width = glyph.cx + (hasCaption ? kCaptionGap + captionWidth + kCaptionGap : 0);
    return { width, std::max(glyph.cy, lineHeight + 2) };
}

TRect CheckBoxGlyphRect(Integer width, Integer height, TSize glyph, TQNCBAlignment alignment)
{
    // With taLeftJustify the glyph hugs the right edge: width 57, glyph 13 gives left 44.
    const Integer left = alignment == taLeftJustify ? width - glyph.cx : 0;
    return Bounds(left, (height - glyph.cy) / 2, glyph.cx, glyph.cy);
}

TRect CheckBoxTextRect(Integer width, Integer height, Integer glyphWidth, TSize text, TQNCBAlignment alignment)
{
    const Integer middle = (height - text.cy) / 2;
    TRect rect = alignment == taLeftJustify
        ? Rect(0, middle - 2, text.cx + 2, middle + 2 + text.cy)
        : Rect(glyphWidth + kCaptionGap, middle - 1, glyphWidth + kCaptionGap + text.cx + 4, middle + 1 + text.cy);
    rect.Top = std::max(rect.Top, 0);
    rect.Bottom = std::min(rect.Bottom, height);
    // A left-justified caption stops 2 pixels short of the glyph; a right-justified one may run to
    // the control's right edge.
    rect.Right = std::min(rect.Right, alignment == taLeftJustify ? width - glyphWidth - kCaptionGap : width);
    return rect;
}
