#include "platform/graphics/PngEncoder.h"

#include "platform/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>
#include <zlib.h>

namespace {

using TBytes = std::vector<Byte>;

TBytes BytesOf(const std::string& text) { return { text.begin(), text.end() }; }

// Three rows of two pixels: red, green; the same again; blue, #102030.
const TBytes Pixels { 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00,
    0x00, 0x00, 0xFF, 0x10, 0x20, 0x30 };

// The data of every IDAT chunk in file order, each chunk's CRC checked.
TBytes DataChunks(const std::string& png)
{
    TBytes data;
    for (std::size_t at = 8; at + 12 <= png.size();) {
        const auto* bytes = reinterpret_cast<const Byte*>(png.data() + at);
        const std::size_t length = std::size_t(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
        if (at + 12 + length > png.size()) break;
        const auto* crc = bytes + 8 + length;
        EXPECT_EQ(crc32(crc32(0, nullptr, 0), bytes + 4, static_cast<uInt>(4 + length)),
            uLong(crc[0]) << 24 | uLong(crc[1]) << 16 | uLong(crc[2]) << 8 | crc[3]);
        if (png.compare(at + 4, 4, "IDAT") == 0) data.insert(data.end(), bytes + 8, bytes + 8 + length);
        at += 12 + length;
    }
    return data;
}

std::string TwoByThree()
{
    return EncodePng(2, 3, [](Integer y, Byte* row) { std::copy_n(Pixels.begin() + y * 6, 6, row); });
}

TEST(PngEncoderTest, SignatureHeaderAndEndAreTheFormatsBytes)
{
    const TBytes png = BytesOf(TwoByThree());
    const TBytes start {
        0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A,   // signature
        0x00, 0x00, 0x00, 0x0D, 'I', 'H', 'D', 'R',    // IHDR, 13 bytes
        0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x03, // width 2, height 3
        0x08, 0x02, 0x00, 0x00, 0x00,                  // 8 bits, RGB, deflate, filtering 0, no interlace
        0x36, 0x88, 0x49, 0xD6,                        // CRC-32 of type and data
    };
    const TBytes end { 0x00, 0x00, 0x00, 0x00, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82 };
    ASSERT_GT(png.size(), start.size() + 12 + end.size());
    EXPECT_EQ(TBytes(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(start.size())), start);
    EXPECT_EQ(TBytes(png.end() - static_cast<std::ptrdiff_t>(end.size()), png.end()), end);
}

TEST(PngEncoderTest, TheDataChunkHoldsTheRowsUnfilteredAndDeflated)
{
    const std::string png = TwoByThree();
    const std::size_t chunk = 33;
    const auto length = static_cast<std::size_t>(Byte(png[chunk]) << 24 | Byte(png[chunk + 1]) << 16 |
                                                 Byte(png[chunk + 2]) << 8 | Byte(png[chunk + 3]));
    ASSERT_EQ(png.substr(chunk + 4, 4), "IDAT");
    ASSERT_EQ(chunk + 12 + length + 12, png.size()) << "one data chunk, then the end";
    const auto* data = reinterpret_cast<const Bytef*>(png.data() + chunk + 8);
    EXPECT_EQ(TBytes(data, data + 2), (TBytes { 0x78, 0x01 })) << "zlib header: deflate, 32K window, fastest level";
    const uLong crc = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(png.data() + chunk + 4), static_cast<uInt>(4 + length));
    const auto* stored = reinterpret_cast<const Byte*>(png.data() + chunk + 8 + length);
    EXPECT_EQ(crc, uLong(stored[0]) << 24 | uLong(stored[1]) << 16 | uLong(stored[2]) << 8 | stored[3]);

    TBytes rows(32);
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(rows.data(), &size, data, static_cast<uLong>(length)), Z_OK);
    rows.resize(size);
    const TBytes expected {
        0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00,   // filter none, red, green
        0x00, 0xFF, 0x00, 0x00, 0x00, 0xFF, 0x00,   // filter none: the row above again
        0x00, 0x00, 0x00, 0xFF, 0x10, 0x20, 0x30,   // filter none, blue, #102030
    };
    EXPECT_EQ(rows, expected);
}

TEST(PngEncoderTest, ALargePictureComesBackWholeAndRowsAreAskedForInOrder)
{
    // Rows that compress badly, so the deflated data fills several output buffers,
    // with runs of repeated rows in the middle and at the end.
    const Integer width = 300, height = 200;
    const std::size_t rowBytes = width * 3;
    const auto repeats = [](Integer y) { return (y >= 50 && y < 120) || y >= 170; };
    TBytes expected;
    std::vector<Integer> asked;
    std::vector<Byte> last(rowBytes);
    std::uint32_t noise = 2463534242u;
    const std::string png = EncodePng(width, height, [&](Integer y, Byte* row) {
        asked.push_back(y);
        if (!repeats(y)) {
            for (Byte& b : last) {
                noise ^= noise << 13;
                noise ^= noise >> 17;
                noise ^= noise << 5;
                b = static_cast<Byte>(noise);
            }
        }
        std::copy(last.begin(), last.end(), row);
        expected.insert(expected.end(), last.begin(), last.end());
    });
    std::vector<Integer> order(height);
    for (Integer y = 0; y < height; ++y) order[y] = y;
    EXPECT_EQ(asked, order);

    const TBytes data = DataChunks(png);
    TBytes rows((rowBytes + 1) * height + 16);
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(rows.data(), &size, data.data(), static_cast<uLong>(data.size())), Z_OK)
        << "deflated data and Adler-32 check out";
    ASSERT_EQ(size, (rowBytes + 1) * height);
    EXPECT_GT(data.size(), 16384u);
    TBytes pixels;
    for (Integer y = 0; y < height; ++y) {
        const Byte* row = rows.data() + y * (rowBytes + 1);
        ASSERT_EQ(row[0], 0) << "row " << y << " unfiltered";
        pixels.insert(pixels.end(), row + 1, row + 1 + rowBytes);
    }
    EXPECT_TRUE(pixels == expected);
}

TEST(PngEncoderTest, AScreenOfRepeatedRowsDeflatesSmallUnfiltered)
{
    // Deflate finds a row repeated from the row above (5,760 bytes back, inside its
    // 32 KB window), so filtering would buy nothing but time.
    const Integer width = 1920, height = 1080;
    const std::string png = EncodePng(width, height, [](Integer y, Byte* row) {
        for (Integer x = 0; x < width * 3; ++x) row[x] = static_cast<Byte>(y < 540 ? x * 7 : 0x40);
    });
    const std::size_t raw = (width * 3 + 1) * height;
    EXPECT_LT(png.size(), raw / 100) << "a 258-byte match costs about two bytes";
}

TEST(PngEncoderTest, APictureWithoutPixelsIsRefused)
{
    EXPECT_THROW(EncodePng(0, 5, [](Integer, Byte*) {}), EInvalidOperation);
    EXPECT_THROW(EncodePng(5, 0, [](Integer, Byte*) {}), EInvalidOperation);
}

} // namespace
