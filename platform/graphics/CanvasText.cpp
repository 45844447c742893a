#include "platform/graphics/Canvas.h"

#include "platform/graphics/BidiText.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CairoColor.h"
#include "platform/graphics/CanvasPainter.h"
#include "platform/graphics/TextRenderer.h"
#include "platform/graphics/TransparentBitmap.h"

#include <cmath>
#include <numbers>

String TCanvas::ShownText(const String& text) const
{
    if ((TextFlags & ETO_RTLREADING) == 0) return text;
    return RightToLeftVisualOrder(text).Text;
}

void TCanvas::TextOut(Integer x, Integer y, const String& logical)
{
    const String text = ShownText(logical);
    const Integer width = TextWidth(text);
    Record(TCanvasOperation::TextOut, Bounds(x, y, width, TextHeight(text)), { x, y }, text);
    FPenPos = { x + width, y };
    if (!CanPaint()) return;
    TPainter painter(*this);
    if (FBrush.GetStyle() != bsClear) {
        // The opaque background turns with the text.
        cairo_save(painter.Cr);
        cairo_translate(painter.Cr, x, y);
        cairo_rotate(painter.Cr, -FFont.GetOrientation() * std::numbers::pi / 1800.0);
        cairo_rectangle(painter.Cr, 0, 0, width, TextHeight(text));
        SetSourceColor(painter.Cr, FBrush.GetColor());
        cairo_fill(painter.Cr);
        cairo_restore(painter.Cr);
    }
    TextRenderer::Draw(painter.Cr, FFont, x, y, text);
}

void TCanvas::TextRect(const TRect& rect, Integer x, Integer y, const String& logical)
{
    const String text = ShownText(logical);
    Record(TCanvasOperation::TextRect, rect, { x, y }, text);
    if (!CanPaint() || rect.IsEmpty()) return;
    TPainter painter(*this);
    painter.Clip(rect);
    if (FBrush.GetStyle() != bsClear) {
        cairo_rectangle(painter.Cr, rect.Left, rect.Top, rect.Width(), rect.Height());
        SetSourceColor(painter.Cr, FBrush.GetColor());
        cairo_fill(painter.Cr);
    }
    TextRenderer::Draw(painter.Cr, FFont, x, y, text);
}

void TCanvas::Draw(Integer x, Integer y, const TBitmap& bitmap)
{
    Record(TCanvasOperation::Draw, Bounds(x, y, bitmap.GetWidth(), bitmap.GetHeight()), { x, y }, {});
    if (!CanPaint() || bitmap.Empty()) return;
    if (!bitmap.GetTransparent()) {
        TPainter painter(*this);
        cairo_set_source_surface(painter.Cr, bitmap.Surface().Handle(), x, y);
        cairo_rectangle(painter.Cr, x, y, bitmap.GetWidth(), bitmap.GetHeight());
        cairo_fill(painter.Cr);
        return;
    }
    DrawBitmapPartWithout(*this, x, y, bitmap, Rect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()),
        ColorToRGB(bitmap.GetTransparentColor()) & 0xFFFFFF);
}
