#include "platform/x11/X11Screenshot.h"

#include <X11/Xutil.h>
#include <cairo.h>

#include <bit>
#include <cstdint>
#include <memory>

namespace {

struct TImageDeleter {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

struct TSurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

// One colour channel of a pixel, scaled to 8 bits whatever the visual's depth.
std::uint32_t Channel(unsigned long pixel, unsigned long mask)
{
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask);
    const int bits = std::popcount(mask);
    const unsigned long value = (pixel & mask) >> shift;
    return static_cast<std::uint32_t>(bits >= 8 ? value >> (bits - 8) : value << (8 - bits));
}

} // namespace

bool WriteX11WindowPng(Display* display, Window window, const std::string& fileName)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable) return false;
    const std::unique_ptr<XImage, TImageDeleter> image(
        XGetImage(display, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap));
    if (!image) return false;
    const std::unique_ptr<cairo_surface_t, TSurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, attributes.width, attributes.height));
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < attributes.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < attributes.width; ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            row[x] = 0xFF000000u | Channel(pixel, image->red_mask) << 16 | Channel(pixel, image->green_mask) << 8 |
                Channel(pixel, image->blue_mask);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return cairo_surface_write_to_png(surface.get(), fileName.c_str()) == CAIRO_STATUS_SUCCESS;
}
