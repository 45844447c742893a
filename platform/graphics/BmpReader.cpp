#include "platform/graphics/BmpCodec.h"

#include "platform/graphics/GraphicsErrors.h"

#include <bit>
#include <cstdint>

namespace {

// Larger pictures are refused rather than allocated.
constexpr Int64 MaxPixels = 64LL * 1024 * 1024;
constexpr Integer MaxSide = 32767;

constexpr Cardinal BI_RGB = 0;
constexpr Cardinal BI_BITFIELDS = 3;

[[noreturn]] void Invalid(const char16_t* why)
{
    throw EInvalidGraphic(String(u"Invalid bitmap image: ") + why);
}

// Little-endian reads that never run past the end of the file.
class TByteReader {
public:
    explicit TByteReader(std::span<const Byte> data) : FData(data) {}

    std::span<const Byte> Bytes(std::size_t offset, std::size_t count) const
    {
        if (offset > FData.size() || count > FData.size() - offset) Invalid(u"the file is truncated");
        return FData.subspan(offset, count);
    }
    Cardinal U16(std::size_t offset) const
    {
        const auto b = Bytes(offset, 2);
        return b[0] | (b[1] << 8);
    }
    Cardinal U32(std::size_t offset) const
    {
        const auto b = Bytes(offset, 4);
        return b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<Cardinal>(b[3]) << 24);
    }
    Integer I32(std::size_t offset) const { return static_cast<Integer>(U32(offset)); }
    std::size_t Size() const { return FData.size(); }

private:
    std::span<const Byte> FData;
};

struct THeader {
    Integer Width { 0 };
    Integer Height { 0 };   // positive: bottom-up
    Cardinal BitsPerPixel { 0 };
    Cardinal Compression { BI_RGB };
    Cardinal ColorsUsed { 0 };
    std::size_t PaletteOffset { 0 };
    std::size_t PaletteEntrySize { 4 };
    Cardinal Masks[3] { 0x00FF0000, 0x0000FF00, 0x000000FF };
};

constexpr Cardinal CoreHeaderSize = 12;

THeader ReadInfoHeader(const TByteReader& in)
{
    THeader header;
    const Cardinal size = in.U32(BmpFileHeaderSize);
    const std::size_t at = BmpFileHeaderSize;
    if (size == CoreHeaderSize) {
        header.Width = static_cast<Integer>(in.U16(at + 4));
        header.Height = static_cast<Integer>(in.U16(at + 6));
        if (in.U16(at + 8) != 1) Invalid(u"the plane count is not 1");
        header.BitsPerPixel = in.U16(at + 10);
        header.PaletteEntrySize = 3;
    } else if (size >= 40 && size <= 124) {
        header.Width = in.I32(at + 4);
        header.Height = in.I32(at + 8);
        if (in.U16(at + 12) != 1) Invalid(u"the plane count is not 1");
        header.BitsPerPixel = in.U16(at + 14);
        header.Compression = in.U32(at + 16);
        header.ColorsUsed = in.U32(at + 32);
        if (header.Compression == BI_BITFIELDS) {
            // The masks follow a plain info header, or sit inside a larger one.
            for (int i = 0; i < 3; ++i) header.Masks[i] = in.U32(at + 40 + 4 * i);
        }
    } else {
        Invalid(u"the header size is unknown");
    }
    header.PaletteOffset = at + size + (size == 40 && header.Compression == BI_BITFIELDS ? 12 : 0);
    return header;
}

void CheckHeader(const THeader& header)
{
    const Cardinal bits = header.BitsPerPixel;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) Invalid(u"the colour depth is not supported");
    if (header.Compression == BI_BITFIELDS) {
        if (bits != 32) Invalid(u"bit-field masks need 32 bits per pixel");
        for (Cardinal mask : header.Masks)
            if (mask == 0) Invalid(u"a colour mask is empty");
    } else if (header.Compression != BI_RGB) {
        Invalid(u"compressed bitmaps are not supported");
    }
    const Int64 height = header.Height < 0 ? -static_cast<Int64>(header.Height) : header.Height;
    if (header.Width <= 0 || height == 0) Invalid(u"the size is empty");
    if (header.Width > MaxSide || height > MaxSide || header.Width * height > MaxPixels) Invalid(u"the size is too large");
    if (bits <= 8 && header.ColorsUsed > (1u << bits)) Invalid(u"the palette is too large");
}

std::vector<TColor> ReadPalette(const TByteReader& in, const THeader& header)
{
    if (header.BitsPerPixel > 8) return {};
    const Cardinal count = header.ColorsUsed ? header.ColorsUsed : (1u << header.BitsPerPixel);
    std::vector<TColor> palette(count);
    for (Cardinal i = 0; i < count; ++i) {
        const auto entry = in.Bytes(header.PaletteOffset + i * header.PaletteEntrySize, 3);
        palette[i] = RGB(entry[2], entry[1], entry[0]);
    }
    return palette;
}

// A channel picked out by a bit-field mask, scaled to 0..255.
Byte MaskedChannel(Cardinal pixel, Cardinal mask)
{
    const int shift = std::countr_zero(mask);
    const Cardinal maximum = mask >> shift;
    return static_cast<Byte>(((pixel & mask) >> shift) * 255u / maximum);
}

TColor PixelAt(std::span<const Byte> row, Integer x, const THeader& header, const std::vector<TColor>& palette)
{
    switch (header.BitsPerPixel) {
    case 24: {
        const auto p = row.subspan(static_cast<std::size_t>(x) * 3, 3);
        return RGB(p[2], p[1], p[0]);
    }
    case 32: {
        const auto p = row.subspan(static_cast<std::size_t>(x) * 4, 4);
        const Cardinal pixel = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<Cardinal>(p[3]) << 24);
        return RGB(MaskedChannel(pixel, header.Masks[0]), MaskedChannel(pixel, header.Masks[1]),
                   MaskedChannel(pixel, header.Masks[2]));
    }
    default: {
        const Cardinal bits = header.BitsPerPixel;
        const Cardinal bitOffset = static_cast<Cardinal>(x) * bits;
        const Cardinal perByte = 8 / bits;
        const Byte packed = row[bitOffset / 8];
        const Cardinal shift = (perByte - 1 - (static_cast<Cardinal>(x) % perByte)) * bits;
        const Cardinal index = (packed >> shift) & ((1u << bits) - 1);
        // An index past a short palette shows black rather than reading beyond it.
        return index < palette.size() ? palette[index] : clBlack;
    }
    }
}

} // namespace

TBmpImage ReadBmp(std::span<const Byte> file)
{
    const TByteReader in(file);
    if (in.Size() < BmpFileHeaderSize || file[0] != 'B' || file[1] != 'M') Invalid(u"the signature is not \"BM\"");
    const std::size_t pixelOffset = in.U32(10);
    THeader header = ReadInfoHeader(in);
    CheckHeader(header);
    const std::vector<TColor> palette = ReadPalette(in, header);

    const bool bottomUp = header.Height > 0;
    const Integer height = bottomUp ? header.Height : -header.Height;
    const std::size_t rowSize = ((static_cast<std::size_t>(header.Width) * header.BitsPerPixel + 31) / 32) * 4;
    // The last row need not be padded: some writers leave the padding out.
    const std::size_t lastRowSize = (static_cast<std::size_t>(header.Width) * header.BitsPerPixel + 7) / 8;
    in.Bytes(pixelOffset, rowSize * (height - 1) + lastRowSize);

    TBmpImage image { header.Width, height, static_cast<Integer>(header.BitsPerPixel), {} };
    image.Pixels.resize(static_cast<std::size_t>(header.Width) * height);
    for (Integer y = 0; y < height; ++y) {
        const Integer fileRow = bottomUp ? height - 1 - y : y;
        const std::size_t size = fileRow == height - 1 ? lastRowSize : rowSize;
        const auto row = in.Bytes(pixelOffset + rowSize * fileRow, size);
        for (Integer x = 0; x < header.Width; ++x)
            image.Pixels[static_cast<std::size_t>(y) * header.Width + x] = PixelAt(row, x, header, palette);
    }
    return image;
}
