#include "platform/graphics/PngEncoder.h"

#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <spng.h>
#include <vector>
#include <zlib.h>

namespace {

struct TSpngContextFree {
    void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using TSpngContext = std::unique_ptr<spng_ctx, TSpngContextFree>;

void Check(int error)
{
    if (error == SPNG_EMEM) throw EOutOfMemory(u"Out of memory");
    if (error != 0) throw EInvalidOperation(u"The PNG picture cannot be written: " + Utf8ToString(spng_strerror(error)));
}

} // namespace

std::string EncodePng(Integer width, Integer height, const TRgbRowSource& rows)
{
    if (width <= 0 || height <= 0) throw EInvalidOperation(u"A PNG picture needs at least one pixel");
    TSpngContext context(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!context) throw EOutOfMemory(u"Out of memory");
    spng_ctx* png = context.get();
    Check(spng_set_option(png, SPNG_ENCODE_TO_BUFFER, 1));
    Check(spng_set_option(png, SPNG_IMG_COMPRESSION_LEVEL, Z_BEST_SPEED));
    // Rows go unfiltered: deflate finds a row repeated from the one above by itself,
    // and choosing a filter per row cost twice the whole deflate of a screen.
    Check(spng_set_option(png, SPNG_FILTER_CHOICE, SPNG_FILTER_CHOICE_NONE));
    spng_ihdr header {};
    header.width = static_cast<std::uint32_t>(width);
    header.height = static_cast<std::uint32_t>(height);
    header.bit_depth = 8;
    header.color_type = SPNG_COLOR_TYPE_TRUECOLOR;
    Check(spng_set_ihdr(png, &header));
    Check(spng_encode_image(png, nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE));
    std::vector<Byte> row(static_cast<std::size_t>(width) * 3);
    for (Integer y = 0; y < height; ++y) {
        rows(y, row.data());
        const int error = spng_encode_row(png, row.data(), row.size());
        if (error != SPNG_EOI) Check(error);
    }
    std::size_t size = 0;
    int error = 0;
    std::unique_ptr<void, decltype(&std::free)> buffer(spng_get_png_buffer(png, &size, &error), &std::free);
    Check(error);
    return std::string(static_cast<const char*>(buffer.get()), size);
}

void SurfaceRowToRgb(const TSurface& surface, Integer y, Byte* rgb)
{
    if (y < 0 || y >= surface.Height()) return;
    cairo_surface_t* handle = surface.Handle();
    cairo_surface_flush(handle);
    const unsigned char* data = cairo_image_surface_get_data(handle);
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(handle));
    for (Integer x = 0; x < surface.Width(); ++x, rgb += 3) {
        rgb[0] = static_cast<Byte>(row[x] >> 16);
        rgb[1] = static_cast<Byte>(row[x] >> 8);
        rgb[2] = static_cast<Byte>(row[x]);
    }
}
