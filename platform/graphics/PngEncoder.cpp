#include "platform/graphics/PngEncoder.h"

#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>
#include <zlib.h>

namespace {

constexpr Byte kFilterNone = 0;
constexpr Byte kFilterUp = 2;

void AppendBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

// Length, type, data and the CRC-32 of type and data.
void AppendChunk(std::string& out, const char (&type)[5], const std::string& data)
{
    AppendBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.append(type, 4);
    out += data;
    const auto* checked = reinterpret_cast<const Bytef*>(out.data() + typeStart);
    AppendBigEndian(out, static_cast<std::uint32_t>(crc32(crc32(0, nullptr, 0), checked, static_cast<uInt>(4 + data.size()))));
}

std::string HeaderData(Integer width, Integer height)
{
    std::string data;
    AppendBigEndian(data, static_cast<std::uint32_t>(width));
    AppendBigEndian(data, static_cast<std::uint32_t>(height));
    // Bit depth 8, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
    data += std::string("\x08\x02\x00\x00\x00", 5);
    return data;
}

// A raw deflate stream (no zlib header or checksum) appended to Out. After a full
// flush the output ends on a byte and nothing later refers back past it, so
// other deflated pieces may be put in between.
class TRawDeflater {
public:
    // WindowBits and MemLevel as zlib takes them: the sizes of its window and hash table.
    explicit TRawDeflater(std::string& out, int windowBits = MAX_WBITS, int memLevel = 8) : FOut(out)
    {
        if (deflateInit2(&FStream, Z_BEST_SPEED, Z_DEFLATED, -windowBits, memLevel, Z_DEFAULT_STRATEGY) != Z_OK)
            throw EOutOfMemory(u"Out of memory");
    }
    ~TRawDeflater() { deflateEnd(&FStream); }
    TRawDeflater(const TRawDeflater&) = delete;
    TRawDeflater& operator=(const TRawDeflater&) = delete;

    void Add(const Byte* bytes, std::size_t size, int flush)
    {
        FStream.next_in = const_cast<Bytef*>(bytes);
        FStream.avail_in = static_cast<uInt>(size);
        do {
            Byte buffer[16384];
            FStream.next_out = buffer;
            FStream.avail_out = sizeof buffer;
            if (deflate(&FStream, flush) == Z_STREAM_ERROR) throw EOutOfMemory(u"Out of memory");
            FOut.append(reinterpret_cast<const char*>(buffer), sizeof buffer - FStream.avail_out);
        } while (FStream.avail_out == 0);
    }

private:
    z_stream FStream {};
    std::string& FOut;
};

// The deflated form of a row equal to the one above: the Up filter and zeros.
struct TRepeatedRow {
    explicit TRepeatedRow(std::size_t rowBytes) : Size(rowBytes)
    {
        std::vector<Byte> row(rowBytes, 0);
        row[0] = kFilterUp;
        Adler = adler32(adler32(0, nullptr, 0), row.data(), static_cast<uInt>(row.size()));
        // Zeros only ever match the byte before: the smallest window and hash table do.
        TRawDeflater(Deflated, 9, 1).Add(row.data(), row.size(), Z_FULL_FLUSH);
    }

    std::size_t Size;
    uLong Adler;
    std::string Deflated;
};

// The zlib stream of the rows: header, deflated rows, Adler-32 of the rows.
std::string DeflateRows(Integer width, Integer height, const TRgbRowSource& rows)
{
    const std::size_t rowBytes = 1 + static_cast<std::size_t>(width) * 3;
    // Deflate with a 32K window at the fastest level.
    std::string out("\x78\x01", 2);
    TRawDeflater deflater(out);
    std::vector<Byte> row(rowBytes), above(rowBytes);
    std::optional<TRepeatedRow> repeated;
    uLong adler = adler32(0, nullptr, 0);
    bool flushed = false;
    for (Integer y = 0; y < height; ++y) {
        row[0] = kFilterNone;
        rows(y, row.data() + 1);
        if (y > 0 && std::memcmp(row.data() + 1, above.data() + 1, rowBytes - 1) == 0) {
            if (!repeated) repeated.emplace(rowBytes);
            if (!flushed) deflater.Add(nullptr, 0, Z_FULL_FLUSH);
            flushed = true;
            out += repeated->Deflated;
            adler = adler32_combine(adler, repeated->Adler, static_cast<z_off_t>(repeated->Size));
        } else {
            flushed = false;
            deflater.Add(row.data(), rowBytes, Z_NO_FLUSH);
            adler = adler32(adler, row.data(), static_cast<uInt>(rowBytes));
        }
        row.swap(above);
    }
    deflater.Add(nullptr, 0, Z_FINISH);
    AppendBigEndian(out, static_cast<std::uint32_t>(adler));
    return out;
}

} // namespace

std::string EncodePng(Integer width, Integer height, const TRgbRowSource& rows)
{
    if (width <= 0 || height <= 0) throw EInvalidOperation(u"A PNG picture needs at least one pixel");
    std::string png("\x89PNG\r\n\x1A\n", 8);
    AppendChunk(png, "IHDR", HeaderData(width, height));
    AppendChunk(png, "IDAT", DeflateRows(width, height, rows));
    AppendChunk(png, "IEND", {});
    return png;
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
