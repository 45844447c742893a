// Feeds arbitrary bytes to the BMP reader. Damage must end in EInvalidGraphic, never
// in a crash; a picture that reads must write a file that reads back to the same pixels.
#include "platform/classes/Streams.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Surface.h"

#include <cstddef>
#include <cstdint>

namespace {

bool SamePixels(const TBitmap& a, const TBitmap& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight()) return false;
    for (Integer y = 0; y < a.GetHeight(); ++y)
        for (Integer x = 0; x < a.GetWidth(); ++x)
            if (a.Surface().Pixel(x, y) != b.Surface().Pixel(x, y)) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TMemoryStream input;
    if (size > 0) input.WriteBuffer(data, static_cast<Integer>(size));
    input.SetPosition(0);
    TBitmap bitmap;
    try {
        bitmap.LoadFromStream(input);
    } catch (const EInvalidGraphic&) {
        return 0;
    }

    TMemoryStream written;
    bitmap.SaveToStream(written);
    written.SetPosition(0);
    TBitmap reread;
    reread.LoadFromStream(written);
    if (!SamePixels(bitmap, reread)) __builtin_trap();
    return 0;
}
