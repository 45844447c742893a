#include "platform/graphics/TransparentBitmap.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Surface.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace {

// The pixel words of a surface, rows apart by Stride bytes.
struct TPixelRows {
    explicit TPixelRows(const TSurface& surface)
        : Data(cairo_image_surface_get_data(surface.Handle())), Stride(cairo_image_surface_get_stride(surface.Handle()))
    {
    }
    std::uint32_t* Row(Integer y) const { return reinterpret_cast<std::uint32_t*>(Data + std::ptrdiff_t(y) * Stride); }
    unsigned char* Data;
    int Stride;
};

constexpr std::uint32_t kRgbMask = 0x00FFFFFF;

TRect CommonPart(const TRect& a, const TRect& b)
{
    const TRect r { std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                    std::min(a.Bottom, b.Bottom) };
    return r.IsEmpty() ? TRect {} : r;
}

bool IsPartOf(const TBitmap& bitmap, const TRect& source)
{
    return !source.IsEmpty() && CommonPart(source, Rect(0, 0, bitmap.GetWidth(), bitmap.GetHeight())) == source;
}

// Cairo's pixel word of an RGB colour, without its alpha byte.
std::uint32_t PixelWord(TColor rgb)
{
    return (std::uint32_t { GetRValue(rgb) } << 16) | (std::uint32_t { GetGValue(rgb) } << 8) | GetBValue(rgb);
}

} // namespace

void DrawTransparentBitmap(TCanvas& canvas, Integer x, Integer y, const TBitmap& bitmap, const TRect& source)
{
    if (!IsPartOf(bitmap, source)) return;
    DrawBitmapPartWithout(canvas, x, y, bitmap, source, bitmap.Surface().Pixel(source.Left, source.Bottom - 1));
}

void DrawBitmapPartWithout(TCanvas& canvas, Integer x, Integer y, const TBitmap& bitmap, const TRect& source,
    TColor key)
{
    TSurface* target = canvas.GetSurface();
    if (!target || !IsPartOf(bitmap, source)) return;
    // The target area within the clip, and where in Source it starts.
    const TRect inside = CommonPart(canvas.GetClipRect(), target->Area());
    const TRect area = CommonPart(inside, Bounds(x, y, source.Width(), source.Height()));
    if (area.IsEmpty()) return;
    cairo_surface_flush(bitmap.Surface().Handle());
    cairo_surface_flush(target->Handle());
    const TPixelRows from(bitmap.Surface());
    const TPixelRows to(*target);
    const TPoint origin = target->Origin();
    const std::uint32_t keyWord = PixelWord(key);
    for (Integer row = area.Top; row < area.Bottom; ++row) {
        const std::uint32_t* in = from.Row(source.Top + row - y);
        std::uint32_t* out = to.Row(row - origin.Y) - origin.X;
        for (Integer column = area.Left; column < area.Right; ++column) {
            const std::uint32_t pixel = in[source.Left + column - x];
            if ((pixel & kRgbMask) != keyWord) out[column] = pixel | ~kRgbMask;
        }
    }
    cairo_surface_mark_dirty_rectangle(target->Handle(), area.Left - origin.X, area.Top - origin.Y, area.Width(), area.Height());
}
