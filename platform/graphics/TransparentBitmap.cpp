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

} // namespace

void DrawTransparentBitmap(TCanvas& canvas, Integer x, Integer y, const TBitmap& bitmap, const TRect& source)
{
    TSurface* target = canvas.GetSurface();
    const TRect whole = Rect(0, 0, bitmap.GetWidth(), bitmap.GetHeight());
    if (!target || source.IsEmpty() || CommonPart(source, whole) != source) return;
    // The target area within the clip, and where in Source it starts.
    const TRect area = CommonPart(canvas.GetClipRect(), Bounds(x, y, source.Width(), source.Height()));
    if (area.IsEmpty()) return;
    cairo_surface_flush(bitmap.Surface().Handle());
    cairo_surface_flush(target->Handle());
    const TPixelRows from(bitmap.Surface());
    const TPixelRows to(*target);
    const std::uint32_t key = from.Row(source.Bottom - 1)[source.Left] & kRgbMask;
    for (Integer row = area.Top; row < area.Bottom; ++row) {
        const std::uint32_t* in = from.Row(source.Top + row - y);
        std::uint32_t* out = to.Row(row);
        for (Integer column = area.Left; column < area.Right; ++column) {
            const std::uint32_t pixel = in[source.Left + column - x];
            if ((pixel & kRgbMask) != key) out[column] = pixel;
        }
    }
    cairo_surface_mark_dirty_rectangle(target->Handle(), area.Left, area.Top, area.Width(), area.Height());
}
