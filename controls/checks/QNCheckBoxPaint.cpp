/*
 * Paints the check box off-screen. Paint fills a shared scratch bitmap with Color, draws the box,
 * then the caption, and copies the control's area to the screen in a single BitBlt. The box comes
 * from the theme for the themed style, else from an own glyph for the current state, else from a
 * cell of the shared strip. The scratch bitmap is shared by all boxes and only grows, so each
 * paint clips to the control's own area first.
 */
#include "controls/checks/QNCheckBox.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapTransfer.h"
#include "platform/graphics/DrawText.h"
#include "platform/graphics/TransparentBitmap.h"
#include "platform/ui/OwnerDraw.h"
#include "platform/ui/Themes.h"
#include "tools/drawing/CheckBoxBitmaps.h"
#include "tools/markup/MarkupReplacements.h"

#include <algorithm>

namespace {

// The style whose look the themed box takes over.
constexpr Integer kThemedStyle = 3;
// The strip holds four cells per style; DrawBox adds 1 for checked and 2 for disabled to the
// style's first cell.
constexpr Integer kCellsPerStyle = 4;
// For a disabled caption, a light copy is drawn one pixel down and right, then the gray one on top
// of it.
constexpr TColor kEmbossLight = 0xFFFFFF;
constexpr TColor kEmbossGray = 0x808080;

// The scratch bitmap at least Width x Height; it never shrinks.
TBitmap& ScratchBitmap(Integer width, Integer height)
{
    if (!CheckBoxScratchBitmap) CheckBoxScratchBitmap = new TBitmap();
    TBitmap& scratch = *CheckBoxScratchBitmap;
    // Grows each side separately: 100x20 followed by a request for 60x30 leaves it at 100x30.
    if (scratch.GetWidth() < width || scratch.GetHeight() < height)
        scratch.SetSize(std::max(scratch.GetWidth(), width), std::max(scratch.GetHeight(), height));
    return scratch;
}

// Disabled wins over hot. The hot and disabled states are reached by adding the unchecked offsets
// to the checked base, so the theme constants must keep the same spacing for both.
Integer ThemedState(bool checked, bool hot, bool disabled)
{
    const Integer base = checked ? CBS_CHECKEDNORMAL : CBS_UNCHECKEDNORMAL;
    if (disabled) return base + (CBS_UNCHECKEDDISABLED - CBS_UNCHECKEDNORMAL);
    return hot ? base + (CBS_UNCHECKEDHOT - CBS_UNCHECKEDNORMAL) : base;
}

// Source of Bitmap centred in Rect, its bottom-left colour left out.
void DrawGlyphPart(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, const TRect& source)
{
    // Centred by integer halves: a 20-wide rect with a 16-wide source starts 2 pixels in.
    DrawTransparentBitmap(canvas, rect.Left + (rect.Width() - source.Width()) / 2,
                          rect.Top + (rect.Height() - source.Height()) / 2, bitmap, source);
}

} // namespace

void TQNCustomExtCheckBox::Paint()
{
    const Integer width = GetWidth();
    const Integer height = GetHeight();
    // A zero or negative size paints nothing and leaves the scratch bitmap untouched.
    if (width <= 0 || height <= 0) return;
    TBitmap& scratch = ScratchBitmap(width, height);
    TCanvas& canvas = scratch.Canvas();
    canvas.ResetClip();
    // The scratch bitmap may be larger than this control, so drawing is clipped to its top-left
    // Width x Height.
    canvas.IntersectClipRect(Rect(0, 0, width, height));
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(GetColor());
    canvas.FillRect(Rect(0, 0, width, height));
    const TSize glyph = GlyphSize();
    DrawBox(canvas, CheckBoxGlyphRect(width, height, glyph, FAlignment));
    DrawCaption(canvas, glyph);
    canvas.ResetClip();
    BitBlt(Canvas(), 0, 0, width, height, scratch, 0, 0, SRCCOPY);
}

void TQNCustomExtCheckBox::DrawBox(TCanvas& canvas, const TRect& glyphRect)
{
    const bool disabled = !GetEnabled();
    if (FStyle == kThemedStyle) {
        // Without a "Button" theme the themed style falls through to own glyphs or its strip
        // cells; read-only is themed like disabled.
        if (const TOpenTheme theme(u"Button"); theme) {
            ThemeServices().DrawThemeBackground(theme.Handle(), canvas, BP_CHECKBOX,
                                                ThemedState(FChecked, FHot, disabled || FReadOnly), glyphRect);
            return;
        }
    }
    const TBitmap& own = FChecked ? *FGlyphChecked : *FGlyphUnChecked;
    // An own glyph is drawn whole in every state, including disabled.
    if (!own.Empty()) return DrawGlyphPart(canvas, glyphRect, own, Rect(0, 0, own.GetWidth(), own.GetHeight()));
    // No box is drawn when the strip is empty or Style lies beyond its styles.
    if (CheckBoxStyleCount(CheckBoxGlyph) == 0 || FStyle > CheckBoxStyleCount(CheckBoxGlyph)) return;
    const Integer cell = CheckBoxGlyph->GetHeight();
    // Cells are square, as wide as the strip is high. Example: style 2, checked and disabled:
    // (2-1)*4 + 1 + 2 = 7, so the source starts at 7 * cell.
    const Integer index = (FStyle - 1) * kCellsPerStyle + (FChecked ? 1 : 0) + (disabled ? 2 : 0);
    DrawGlyphPart(canvas, glyphRect, *CheckBoxGlyph, Bounds(index * cell, 0, cell, cell));
}

void TQNCustomExtCheckBox::DrawCaption(TCanvas& canvas, TSize glyph)
{
    const String& caption = GetCaption();
    canvas.Font().Assign(&GetFont());
    // Width is the widest line split at CR LF; height is that of the whole caption.
    const TSize text { MaxLineTextWidth(canvas, caption, u"\r\n"), canvas.TextHeight(caption) };
    const TRect around = CheckBoxTextRect(GetWidth(), GetHeight(), glyph.cx, text, FAlignment);
    const TRect inner = Rect(around.Left + 1, around.Top + 1, around.Right - 1, around.Bottom - 1);
    canvas.Brush().SetStyle(bsClear);
    const auto draw = [&](Integer dx, Integer dy, TColor color) {
        canvas.Font().SetColor(color);
        const TRect at = Rect(inner.Left + dx, inner.Top + dy, inner.Right + dx, inner.Bottom + dy);
        MarkupTextRect(canvas, at, at.Left, at.Top, caption, DT_EXPANDTABS);
    };
    if (GetEnabled()) {
        draw(0, 0, GetFont().GetColor());
    } else {
        draw(1, 1, kEmbossLight);
        draw(0, 0, kEmbossGray);
    }
    canvas.Brush().SetStyle(bsSolid);
    // The focus frame uses the outer rectangle and appears only when there is a caption to frame.
    if (Focused() && !caption.empty()) DrawFocusRect(canvas, around);
}
