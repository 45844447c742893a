#include "platform/graphics/BitmapTransfer.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"

#include <cairo.h>

#include <functional>

namespace {

// The colour of one target pixel from the source pixel and the pixel already
// there; KeepTarget leaves the target as it is.
using TPixelRule = std::function<TColor(TColor source, TColor target)>;
constexpr TColor KeepTarget = -1;

// Maps every pixel of Dest to its nearest pixel of Source in Bitmap and applies Rule.
void Transfer(TCanvas& canvas, const TRect& dest, const TBitmap& bitmap, const TRect& source, const TPixelRule& rule)
{
    TSurface* surface = canvas.GetSurface();
    if (!surface || dest.IsEmpty() || source.IsEmpty()) return;
    const TRect clip = canvas.GetClipRect();
    const TSurface& from = bitmap.Surface();
    for (Integer y = dest.Top; y < dest.Bottom; ++y) {
        const Integer sourceY = source.Top + static_cast<Integer>(Int64(y - dest.Top) * source.Height() / dest.Height());
        for (Integer x = dest.Left; x < dest.Right; ++x) {
            if (!clip.Contains({ x, y })) continue;
            const Integer sourceX = source.Left + static_cast<Integer>(Int64(x - dest.Left) * source.Width() / dest.Width());
            const TColor pixel = from.Pixel(sourceX, sourceY);
            if (pixel < 0) continue;
            const TColor result = rule(pixel, surface->Pixel(x, y));
            if (result != KeepTarget) surface->SetPixel(x, y, result);
        }
    }
}

TRect WholeBitmap(const TBitmap& bitmap) { return Rect(0, 0, bitmap.GetWidth(), bitmap.GetHeight()); }

// A straight copy in one cairo call: the canvas's clip, the target rectangle and
// the source's extent bound it, as the pixel walk would.
void CopyPixels(TCanvas& canvas, const TRect& dest, const TBitmap& source, TPoint from)
{
    TSurface* surface = canvas.GetSurface();
    if (!surface || dest.IsEmpty()) return;
    const TRect clip = canvas.GetClipRect();
    cairo_surface_flush(source.Surface().Handle());
    cairo_t* cr = cairo_create(surface->Handle());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, clip.Left, clip.Top, clip.Width(), clip.Height());
    cairo_clip(cr);
    cairo_rectangle(cr, dest.Left, dest.Top, dest.Width(), dest.Height());
    cairo_clip(cr);
    const double originX = dest.Left - from.X;
    const double originY = dest.Top - from.Y;
    cairo_rectangle(cr, originX, originY, source.GetWidth(), source.GetHeight());
    cairo_clip(cr);
    cairo_set_source_surface(cr, source.Surface().Handle(), originX, originY);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface->Handle());
}

} // namespace

bool BitBlt(TCanvas& canvas, Integer x, Integer y, Integer width, Integer height, const TBitmap& source,
            Integer sourceX, Integer sourceY, Cardinal rop)
{
    const TRect dest = Bounds(x, y, width, height);
    const TRect from = Bounds(sourceX, sourceY, width, height);
    if (rop == SRCCOPY) {
        CopyPixels(canvas, dest, source, { sourceX, sourceY });
        return true;
    }
    if (rop == ROP_DSPDxax) {
        const TColor brush = ColorToRGB(canvas.Brush().GetColor());
        Transfer(canvas, dest, source, from,
                 [brush](TColor pixel, TColor) { return pixel == clBlack ? brush : KeepTarget; });
        return true;
    }
    return false;
}

void StretchDrawTransparent(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap, TColor transparentColor)
{
    const TColor transparent = ColorToRGB(transparentColor);
    Transfer(canvas, rect, bitmap, WholeBitmap(bitmap),
             [transparent](TColor pixel, TColor) { return pixel == transparent ? KeepTarget : pixel; });
}

void StretchDraw(TCanvas& canvas, const TRect& rect, const TBitmap& bitmap)
{
    if (bitmap.GetTransparent()) {
        StretchDrawTransparent(canvas, rect, bitmap, bitmap.GetTransparentColor());
        return;
    }
    Transfer(canvas, rect, bitmap, WholeBitmap(bitmap), [](TColor pixel, TColor) { return pixel; });
}

void BrushCopy(TCanvas& canvas, const TRect& dest, const TBitmap& bitmap, const TRect& source, TColor color)
{
    const TColor replaced = ColorToRGB(color);
    const TColor brush = canvas.Brush().GetStyle() == bsClear ? KeepTarget : ColorToRGB(canvas.Brush().GetColor());
    Transfer(canvas, dest, bitmap, source,
             [replaced, brush](TColor pixel, TColor) { return pixel == replaced ? brush : pixel; });
}

std::unique_ptr<TBitmap> MonochromeCopy(const TBitmap& bitmap, TColor background)
{
    auto copy = std::make_unique<TBitmap>(bitmap.GetWidth(), bitmap.GetHeight());
    copy->SetPixelFormat(pf1bit);
    const TColor white = ColorToRGB(background);
    Transfer(copy->Canvas(), WholeBitmap(bitmap), bitmap, WholeBitmap(bitmap),
             [white](TColor pixel, TColor) { return pixel == white ? clWhite : clBlack; });
    return copy;
}
