#include "platform/graphics/Surface.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>
#include <cstdint>

namespace {

std::uint32_t OpaquePixel(TColor rgb)
{
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(rgb)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(rgb)) << 8) | GetBValue(rgb);
}

} // namespace

TSurface::TSurface(Integer width, Integer height, TColor fill) : TSurface(Rect(0, 0, width, height), fill) {}

TSurface::TSurface(const TRect& area, TColor fill)
    : FOrigin(area.TopLeft()), FWidth(std::max(area.Width(), 0)), FHeight(std::max(area.Height(), 0)),
      FSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, FWidth, FHeight))
{
    if (cairo_surface_status(FSurface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(FSurface);
        throw EOutOfMemory(u"Out of system resources: no surface of " + IntToStr(FWidth) + u" x " + IntToStr(FHeight) + u" pixels");
    }
    cairo_surface_set_device_offset(FSurface, -FOrigin.X, -FOrigin.Y);
    const std::uint32_t pixel = OpaquePixel(ColorToRGB(fill));
    cairo_surface_flush(FSurface);
    unsigned char* data = cairo_image_surface_get_data(FSurface);
    const int stride = cairo_image_surface_get_stride(FSurface);
    for (Integer y = 0; y < FHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::fill(row, row + FWidth, pixel);
    }
    cairo_surface_mark_dirty(FSurface);
}

TSurface::~TSurface()
{
    cairo_surface_destroy(FSurface);
}

TColor TSurface::Pixel(Integer x, Integer y) const
{
    x -= FOrigin.X;
    y -= FOrigin.Y;
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return -1;
    cairo_surface_flush(FSurface);
    const unsigned char* data = cairo_image_surface_get_data(FSurface);
    const int stride = cairo_image_surface_get_stride(FSurface);
    const std::uint32_t pixel = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x];
    return RGB(static_cast<Byte>(pixel >> 16), static_cast<Byte>(pixel >> 8), static_cast<Byte>(pixel));
}

void TSurface::SetPixel(Integer x, Integer y, TColor rgb)
{
    x -= FOrigin.X;
    y -= FOrigin.Y;
    if (x < 0 || y < 0 || x >= FWidth || y >= FHeight) return;
    cairo_surface_flush(FSurface);
    unsigned char* data = cairo_image_surface_get_data(FSurface);
    const int stride = cairo_image_surface_get_stride(FSurface);
    reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride)[x] = OpaquePixel(rgb);
    cairo_surface_mark_dirty_rectangle(FSurface, x, y, 1, 1);
}
