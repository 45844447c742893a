#include "platform/graphics/BmpCodec.h"

#include "platform/graphics/Surface.h"

namespace {

constexpr Cardinal InfoHeaderSize = 40;

void PutU16(std::vector<Byte>& out, Cardinal value)
{
    out.push_back(static_cast<Byte>(value));
    out.push_back(static_cast<Byte>(value >> 8));
}

void PutU32(std::vector<Byte>& out, Cardinal value)
{
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

} // namespace

std::vector<Byte> WriteBmp(const TSurface& surface, Integer bitsPerPixel)
{
    const Cardinal width = static_cast<Cardinal>(surface.Width());
    const Cardinal height = static_cast<Cardinal>(surface.Height());
    const Cardinal bytesPerPixel = bitsPerPixel == 32 ? 4 : 3;
    const Cardinal rowSize = (width * bytesPerPixel + 3) & ~3u;
    const Cardinal imageSize = rowSize * height;
    const Cardinal offset = BmpFileHeaderSize + InfoHeaderSize;

    std::vector<Byte> out;
    out.reserve(offset + imageSize);
    // File header.
    out.push_back('B');
    out.push_back('M');
    PutU32(out, offset + imageSize);
    PutU32(out, 0);
    PutU32(out, offset);
    // Info header: bottom-up, uncompressed, no palette.
    PutU32(out, InfoHeaderSize);
    PutU32(out, width);
    PutU32(out, height);
    PutU16(out, 1);
    PutU16(out, bytesPerPixel * 8);
    PutU32(out, 0);
    PutU32(out, imageSize);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    PutU32(out, 0);
    for (Cardinal y = height; y-- > 0;) {
        const std::size_t rowStart = out.size();
        for (Cardinal x = 0; x < width; ++x) {
            const TColor color = surface.Pixel(static_cast<Integer>(x), static_cast<Integer>(y));
            out.push_back(GetBValue(color));
            out.push_back(GetGValue(color));
            out.push_back(GetRValue(color));
            if (bytesPerPixel == 4) out.push_back(0);
        }
        out.resize(rowStart + rowSize, 0);
    }
    return out;
}
