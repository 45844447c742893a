#include "platform/graphics/Bitmap.h"

#include "platform/classes/Streams.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/Utf.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <unistd.h>

namespace {

using Bytes = std::vector<Byte>;

// Top row red, green; bottom row blue, white.
std::unique_ptr<TBitmap> FourColourBitmap(TPixelFormat format)
{
    auto bitmap = std::make_unique<TBitmap>(2, 2);
    bitmap->SetPixelFormat(format);
    bitmap->Canvas().SetPixel(0, 0, RGB(255, 0, 0));
    bitmap->Canvas().SetPixel(1, 0, RGB(0, 255, 0));
    bitmap->Canvas().SetPixel(0, 1, RGB(0, 0, 255));
    bitmap->Canvas().SetPixel(1, 1, RGB(255, 255, 255));
    return bitmap;
}

Bytes Saved(const TBitmap& bitmap)
{
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    Bytes bytes(static_cast<std::size_t>(stream.GetSize()));
    stream.SetPosition(0);
    stream.ReadBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    return bytes;
}

void Load(TBitmap& bitmap, const Bytes& bytes)
{
    TMemoryStream stream;
    if (!bytes.empty()) stream.WriteBuffer(bytes.data(), static_cast<Integer>(bytes.size()));
    stream.SetPosition(0);
    bitmap.LoadFromStream(stream);
}

std::vector<TColor> PixelsOf(const TBitmap& bitmap)
{
    std::vector<TColor> pixels;
    for (Integer y = 0; y < bitmap.GetHeight(); ++y)
        for (Integer x = 0; x < bitmap.GetWidth(); ++x) pixels.push_back(bitmap.Surface().Pixel(x, y));
    return pixels;
}

void PutU32(Bytes& bytes, std::size_t at, Cardinal value)
{
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<Byte>(value >> (8 * i));
}

const Bytes Golden24 {
    // BITMAPFILEHEADER: "BM", file size 70, reserved, pixel offset 54
    0x42, 0x4D, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00, 0x00,
    // BITMAPINFOHEADER: size 40, width 2, height 2 (bottom-up)
    0x28, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
    // planes 1, 24 bits, BI_RGB, image size 16
    0x01, 0x00, 0x18, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00,
    // pixels per metre x and y, colours used, colours important
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    // bottom row: blue, white (B, G, R), two bytes of padding
    0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00, 0x00,
    // top row: red, green, padding
    0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00,
};

const Bytes Golden32 {
    // BITMAPFILEHEADER: "BM", file size 70, reserved, pixel offset 54
    0x42, 0x4D, 0x46, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x00, 0x00,
    // BITMAPINFOHEADER: size 40, width 2, height 2 (bottom-up)
    0x28, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00,
    // planes 1, 32 bits, BI_RGB, image size 16
    0x01, 0x00, 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00,
    // pixels per metre x and y, colours used, colours important
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
    // bottom row: blue, white (B, G, R, 0); rows of 32-bit pixels need no padding
    0xFF, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00,
    // top row: red, green
    0x00, 0x00, 0xFF, 0x00, 0x00, 0xFF, 0x00, 0x00,
};

const std::vector<TColor> FourColours { RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255), RGB(255, 255, 255) };

// A file with a BITMAPINFOHEADER, a palette and the given pixel bytes.
Bytes InfoHeaderFile(Integer width, Integer height, Word bits, const Bytes& palette, const Bytes& pixels)
{
    Bytes file(54, 0);
    file[0] = 'B';
    file[1] = 'M';
    PutU32(file, 2, static_cast<Cardinal>(54 + palette.size() + pixels.size()));
    PutU32(file, 10, static_cast<Cardinal>(54 + palette.size()));
    PutU32(file, 14, 40);
    PutU32(file, 18, static_cast<Cardinal>(width));
    PutU32(file, 22, static_cast<Cardinal>(height));
    file[26] = 1;
    file[28] = static_cast<Byte>(bits);
    PutU32(file, 46, static_cast<Cardinal>(palette.size() / 4));
    file.insert(file.end(), palette.begin(), palette.end());
    file.insert(file.end(), pixels.begin(), pixels.end());
    return file;
}

} // namespace

TEST(BitmapWrite, TwentyFourBitGolden)
{
    EXPECT_EQ(Saved(*FourColourBitmap(pf24bit)), Golden24);
    // Formats without a writer of their own are written with 24 bits.
    EXPECT_EQ(Saved(*FourColourBitmap(pfDevice)), Golden24);
}

TEST(BitmapWrite, ThirtyTwoBitGolden)
{
    EXPECT_EQ(Saved(*FourColourBitmap(pf32bit)), Golden32);
}

TEST(BitmapRead, GoldenFilesReadBack)
{
    for (const Bytes* golden : { &Golden24, &Golden32 }) {
        TBitmap bitmap;
        Load(bitmap, *golden);
        EXPECT_EQ(PixelsOf(bitmap), FourColours);
    }
    TBitmap bitmap;
    Load(bitmap, Golden32);
    EXPECT_EQ(bitmap.GetPixelFormat(), pf32bit);
}

TEST(BitmapRead, PalettesAndTopDownRows)
{
    // Palette entries are B, G, R, reserved.
    const Bytes palette4 { 0x00, 0x00, 0xFF, 0, 0x00, 0xFF, 0x00, 0, 0xFF, 0x00, 0x00, 0, 0xFF, 0xFF, 0xFF, 0 };
    struct Case { const char* Name; Bytes File; };
    const Case cases[] {
        // 1 bit: palette red, green; rows bottom-up; bits from the high end, rows padded to 4 bytes.
        { "1 bit", InfoHeaderFile(2, 2, 1, { 0x00, 0x00, 0xFF, 0, 0x00, 0xFF, 0x00, 0 },
                                  { 0x40, 0, 0, 0, 0x40, 0, 0, 0 }) },
        // 4 bits: two pixels a byte.
        { "4 bits", InfoHeaderFile(2, 2, 4, palette4, { 0x23, 0, 0, 0, 0x01, 0, 0, 0 }) },
        { "8 bits", InfoHeaderFile(2, 2, 8, palette4, { 2, 3, 0, 0, 0, 1, 0, 0 }) },
        // 24 bits with a negative height: the top row comes first.
        { "top-down", InfoHeaderFile(2, -2, 24, {}, { 0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0, 0,
                                                      0xFF, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0, 0 }) },
    };
    const std::vector<TColor> twoColours { RGB(255, 0, 0), RGB(0, 255, 0), RGB(255, 0, 0), RGB(0, 255, 0) };
    const std::vector<TColor>* expected[] { &twoColours, &FourColours, &FourColours, &FourColours };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        TBitmap bitmap;
        Load(bitmap, cases[i].File);
        EXPECT_EQ(PixelsOf(bitmap), *expected[i]) << cases[i].Name;
    }
}

TEST(BitmapRead, ThirtyTwoBitsWithBitFieldMasks)
{
    Bytes file = InfoHeaderFile(1, 1, 32, {}, {});
    PutU32(file, 30, 3);                      // BI_BITFIELDS
    Bytes masks(12);
    PutU32(masks, 0, 0x000000FF);             // red in the low byte
    PutU32(masks, 4, 0x0000FF00);
    PutU32(masks, 8, 0x00FF0000);
    file.insert(file.end(), masks.begin(), masks.end());
    PutU32(file, 10, 66);
    const Bytes pixel { 0x11, 0x22, 0x33, 0x00 };
    file.insert(file.end(), pixel.begin(), pixel.end());
    TBitmap bitmap;
    Load(bitmap, file);
    EXPECT_EQ(bitmap.Surface().Pixel(0, 0), RGB(0x11, 0x22, 0x33));
}

TEST(BitmapRead, DamagedFilesRaiseAndLeaveTheBitmapAsItWas)
{
    const auto with = [](std::size_t at, Cardinal value) {
        Bytes file = Golden24;
        PutU32(file, at, value);
        return file;
    };
    const auto truncated = [](std::size_t size) { return Bytes(Golden24.begin(), Golden24.begin() + size); };
    struct Case { const char* Name; Bytes File; };
    const Case cases[] {
        { "empty", {} },
        { "signature", [] { Bytes f = Golden24; f[0] = 'X'; return f; }() },
        { "file header cut", truncated(10) },
        { "info header cut", truncated(30) },
        { "pixels cut", truncated(60) },
        { "unknown header size", with(14, 7) },
        { "zero width", with(18, 0) },
        { "negative width", with(18, 0xFFFFFFFE) },
        { "zero height", with(22, 0) },
        { "most negative height", with(22, 0x80000000) },
        { "huge", with(18, 30000) },
        { "16 bits", [] { Bytes f = Golden24; f[28] = 16; return f; }() },
        { "two planes", [] { Bytes f = Golden24; f[26] = 2; return f; }() },
        { "run-length compressed", with(30, 1) },
        { "pixel offset past the end", with(10, 0xFFFFFFF0) },
        { "palette larger than the depth", InfoHeaderFile(1, 1, 1, Bytes(12, 0), { 0, 0, 0, 0 }) },
        { "palette cut", [] { Bytes f = InfoHeaderFile(1, 1, 8, {}, {}); PutU32(f, 46, 200); return f; }() },
    };
    for (const Case& c : cases) {
        TBitmap bitmap(3, 1);
        bitmap.Canvas().SetPixel(0, 0, clRed);
        EXPECT_THROW(Load(bitmap, c.File), EInvalidGraphic) << c.Name;
        EXPECT_EQ(bitmap.GetWidth(), 3) << c.Name;
        EXPECT_EQ(bitmap.Surface().Pixel(0, 0), clRed) << c.Name;
    }
}

TEST(BitmapRead, ReadsFromTheStreamsCurrentPosition)
{
    TMemoryStream stream;
    stream.WriteBuffer("junk!", 5);
    stream.WriteBuffer(Golden24.data(), static_cast<Integer>(Golden24.size()));
    stream.SetPosition(5);
    TBitmap bitmap;
    bitmap.LoadFromStream(stream);
    EXPECT_EQ(PixelsOf(bitmap), FourColours);
}

TEST(Bitmap, ResizingKeepsWhatStillFits)
{
    const auto owner = FourColourBitmap(pf24bit);
    TBitmap& bitmap = *owner;
    bitmap.SetSize(3, 1);
    EXPECT_EQ(PixelsOf(bitmap), (std::vector<TColor> { RGB(255, 0, 0), RGB(0, 255, 0), clWhite }));
    bitmap.SetWidth(-4);
    EXPECT_TRUE(bitmap.Empty());
    // The canvas follows the new picture.
    bitmap.SetSize(2, 2);
    bitmap.Canvas().SetPixel(1, 1, clBlue);
    EXPECT_EQ(bitmap.Surface().Pixel(1, 1), clBlue);
}

TEST(Bitmap, TransparentColourIsTheBottomLeftPixelUnlessFixed)
{
    const auto owner = FourColourBitmap(pf24bit);
    TBitmap& bitmap = *owner;
    EXPECT_EQ(bitmap.GetTransparentColor(), RGB(0, 0, 255));
    bitmap.SetTransparentColor(clFuchsia);
    EXPECT_EQ(bitmap.GetTransparentMode(), tmFixed);
    EXPECT_EQ(bitmap.GetTransparentColor(), clFuchsia);
    bitmap.SetTransparentColor(clDefault);
    EXPECT_EQ(bitmap.GetTransparentMode(), tmAuto);
    EXPECT_EQ(TBitmap().GetTransparentColor(), clDefault);
}

TEST(Bitmap, AssignCopiesThePicture)
{
    const auto owner = FourColourBitmap(pf32bit);
    TBitmap& source = *owner;
    source.SetTransparent(true);
    TBitmap copy;
    copy.Assign(&source);
    source.Canvas().SetPixel(0, 0, clBlack);
    EXPECT_EQ(PixelsOf(copy), FourColours);
    EXPECT_EQ(copy.GetPixelFormat(), pf32bit);
    EXPECT_TRUE(copy.GetTransparent());
}

TEST(BitmapFiles, BmpAndPngFilesAreWritten)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("bitmap-test-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const String bmp = Utf8ToString((folder / "four.bmp").string());
    const String png = Utf8ToString((folder / "four.png").string());

    FourColourBitmap(pf24bit)->SaveToFile(bmp);
    TBitmap loaded;
    loaded.LoadFromFile(bmp);
    EXPECT_EQ(PixelsOf(loaded), FourColours);

    loaded.SaveToPngFile(png);
    std::ifstream file(folder / "four.png", std::ios::binary);
    const std::string head(std::istreambuf_iterator<char>(file), {});
    EXPECT_EQ(head.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    EXPECT_THROW(TBitmap().SaveToPngFile(png), EInvalidGraphic);
    EXPECT_THROW(loaded.SaveToPngFile(Utf8ToString((folder / "missing" / "x.png").string())), EInvalidGraphic);
    EXPECT_THROW(loaded.LoadFromFile(Utf8ToString((folder / "missing.bmp").string())), EFOpenError);
    std::filesystem::remove_all(folder);
}
