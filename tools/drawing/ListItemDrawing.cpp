/*
 * Lays out and draws one list item: an optional glyph beside a marked-up caption.
 * DrawItemGlyphAndText sizes the glyph's box, dims the font for grayed items and trims a centred
 * caption. LayOut then places the text and the box horizontally, DrawCaption draws the text
 * centred vertically, and DrawGlyph draws the glyph scaled to the box height.
 */
#include "tools/drawing/ListItemDrawing.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapTransfer.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/Math.h"
#include "platform/rtl/StrUtils.h"
#include "tools/drawing/GlyphDrawing.h"
#include "tools/drawing/RoundedHalf.h"
#include "tools/markup/MarkupEngine.h"
#include "tools/markup/MarkupReplacements.h"

namespace {

constexpr Double ItemLineFactor = 1.0;

struct TItemLayout {
    Integer TextX { 0 };
    Integer BoxX { 0 };
};

// Returns the caption's x and the box's x. Right alignment puts the box at the right edge with the
// text before it; centring places the whole group. Rect 0..100, spacing 4, text 40 wide and box 16
// wide give textX = RoundedHalf(40) + 20 = 40 and boxX = 20, so box, gap and text span 20 to 80.
TItemLayout LayOut(TCanvas& canvas, Integer spacing, const TRect& rect, bool hasBox, TSize box, const String& text,
                   Integer alignment)
{
    const Integer textWidth = text.empty() ? 0 : MeasureMarkupWidth(canvas, text);
    const Integer gap = hasBox ? box.cx + spacing : 0;
    if (alignment == ItemAlignRight) return { rect.Right - gap - textWidth, rect.Right - box.cx };
    if (alignment != ItemAlignCenter) return { rect.Left + gap, rect.Left };
    if (text.empty()) return { rect.Left, rect.Left + RoundedHalf(rect.Width() - box.cx) };
    if (!hasBox) return { rect.Left + RoundedHalf(rect.Width() - textWidth), rect.Left };
    const Integer textX = rect.Left + RoundedHalf(rect.Width() - spacing - textWidth - box.cx) + box.cx + spacing;
    return { textX, textX - spacing - box.cx };
}

void DrawCaption(TCanvas& canvas, const TRect& rect, bool hasBox, Integer textX, const String& text,
                 Integer alignment, Cardinal drawFlags)
{
    const Integer height = rect.Height();
    // Without word breaks the caption is one line, centred on the height of the sample text Wy.
    if (!(drawFlags & DT_WORDBREAK)) {
        MarkupTextOut(canvas, textX, rect.Top + (height - canvas.TextHeight(u"Wy")) / 2, text);
        return;
    }
    // With a glyph the caption starts at its own place; alone it is aligned in the item.
    const Byte align = hasBox || alignment < ItemAlignLeft || alignment > ItemAlignCenter
        ? ItemAlignLeft
        : static_cast<Byte>(alignment);
    // Measuring with DT_CALCRECT in a zero-height rectangle gives the wrapped text's height, which
    // is then centred in the item.
    TRect bounds { hasBox ? textX : rect.Left, 0, rect.Right, 0 };
    DrawMarkupText(canvas, text, bounds, ItemLineFactor, drawFlags | DT_CALCRECT, align);
    const Integer textHeight = bounds.Height();
    const Integer top = rect.Top + (height - textHeight) / 2;
    TRect target { hasBox ? textX : rect.Left, top, rect.Right, top + textHeight };
    // DT_CALCRECT is cleared so this second call draws even when the caller passed that flag.
    DrawMarkupText(canvas, text, target, ItemLineFactor, drawFlags & ~DT_CALCRECT, align);
}

void DrawGlyph(TCanvas& canvas, const TRect& rect, const TBitmap& glyph, Integer boxX, TSize box, Integer glyphWidth,
               bool dimmed)
{
    if (glyph.Empty()) return;
    const Integer ownWidth = glyphWidth == 0 ? glyph.GetWidth() : glyphWidth;
    // The box height scales the glyph's own or given width. A 32x16 glyph, an 11x11 box and
    // GlyphWidth 0 give width Round(11 * 32 / 16) = 22, centred by truncating division at boxX -
    // 5.
    const Integer width = static_cast<Integer>(Round(box.cy * Extended(ownWidth) / glyph.GetHeight()));
    const Integer top = rect.Top + RoundedHalf(rect.Height() - box.cy);
    const TRect target = Bounds(boxX + (box.cx - width) / 2, top, width, box.cy);
    if (dimmed) {
        // The embossed glyph is drawn at its own size from the target's corner, not scaled to the
        // box.
        DrawDisabledGlyph(canvas, target, glyph);
        return;
    }
    StretchDrawTransparent(canvas, target, glyph, glyph.Surface().Pixel(0, glyph.GetHeight() - 1));
}

} // namespace

void DrawItemGlyphAndText(TCanvas& canvas, Integer spacing, const TRect& rect, const TBitmap* glyph,
                          StringView caption, Integer alignment, Cardinal state, Integer glyphWidth,
                          Cardinal drawFlags)
{
    const bool hasBox = glyph != nullptr;
    TSize box;
    if (glyph && (state & ODS_SQUAREGLYPH)) {
        // The square's side is 70 % of the item's height, truncated: a height of 20 gives 14.
        const Integer side = static_cast<Integer>(Trunc(rect.Height() * 0.7L));
        box = { side, side };
    } else if (glyph) {
        box = { glyph->GetWidth(), glyph->GetHeight() };
    }
    const bool dimmed = state & (ODS_GRAYED | ODS_DISABLED);
    if (dimmed) canvas.Font().SetColor(clGrayText);

    // Only a centred caption is trimmed, so its spaces do not shift the centre.
    const String text = alignment == ItemAlignCenter ? Trim(caption) : String(caption);
    const TItemLayout layout = LayOut(canvas, spacing, rect, hasBox, box, text, alignment);
    // The caption is drawn before the glyph, so the glyph covers any overlap.
    if (!text.empty()) DrawCaption(canvas, rect, hasBox, layout.TextX, text, alignment, drawFlags);
    if (glyph) DrawGlyph(canvas, rect, *glyph, layout.BoxX, box, glyphWidth, dimmed);
}
