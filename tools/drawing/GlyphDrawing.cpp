/*
 * Draws bitmap glyphs on a canvas, normally through the glyph's transparent colour and, when
 * disabled, embossed. DrawGlyphInRect cuts the wanted image from a strip. It hands the disabled
 * case of a one-image strip to DrawDisabledGlyph, which stamps a monochrome mask of the glyph
 * twice.
 */
#include "tools/drawing/GlyphDrawing.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/BitmapTransfer.h"
#include "platform/graphics/CanvasToolsKeeper.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/Math.h"

#include <algorithm>

void DrawDisabledGlyph(TCanvas& canvas, const TRect& rect, const TBitmap& glyph)
{
    // The mask sets the glyph's shape apart from its transparent colour; both BitBlt calls lay the
    // current brush colour down through it.
    const auto mask = MonochromeCopy(glyph, glyph.GetTransparentColor());
    const Integer width = glyph.GetWidth();
    const Integer height = glyph.GetHeight();
    TCanvasToolsKeeper keeper(canvas);
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(rect);
    canvas.Brush().SetColor(clWhite);
    BitBlt(canvas, rect.Left + 1, rect.Top + 1, width, height, *mask, 0, 0, ROP_DSPDxax);
    canvas.Brush().SetColor(clGray);
    BitBlt(canvas, rect.Left, rect.Top, width, height, *mask, 0, 0, ROP_DSPDxax);
}

void DrawGlyphInRect(TCanvas& canvas, const TRect& rect, const TBitmap* glyph, bool enabled)
{
    if (!glyph || glyph->Empty()) return;
    const Integer height = glyph->GetHeight();
    // The number of images is the strip's width over its height, rounded, and at least 1. A 32x16
    // strip gives 2 images 16 wide; 40x16 gives Round(2.5) = 2 images 20 wide.
    const Integer count = std::max<Integer>(1, static_cast<Integer>(Round(glyph->GetWidth() / Extended(height))));
    const Integer imageWidth = static_cast<Integer>(Round(glyph->GetWidth() / Extended(count)));
    const Integer top = rect.Top + static_cast<Integer>(Round((rect.Height() - height) / 2.0));
    const TRect target { rect.Left, top, rect.Left + imageWidth, top + height };
    const TColor transparent = glyph->Surface().Pixel(0, height - 1);
    if (enabled) {
        BrushCopy(canvas, target, *glyph, Rect(0, 0, imageWidth, height), transparent);
    } else if (count >= 2) {
        BrushCopy(canvas, target, *glyph, Rect(imageWidth, 0, 2 * imageWidth, height), transparent);
    } else {
        DrawDisabledGlyph(canvas, target, *glyph);
    }
}
