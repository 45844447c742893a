#include "tools/drawing/GlyphDrawing.h"

#include "DrawingCanvasFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr TColor kGlyphBack = clLime; // the glyphs' background, at their bottom-left pixel

class GlyphTest : public DrawingCanvasFixture {
protected:
    GlyphTest() { Canvas().Brush().SetColor(clYellow); }
};

} // namespace

TEST_F(GlyphTest, DisabledGlyphIsEmbossed)
{
    // Two pixels of the shape, in different colours: both count as shape.
    const auto glyph = MakeGlyph(4, 4, kGlyphBack, { { { 1, 1 }, clBlack }, { { 2, 1 }, clRed } });
    Canvas().Font().SetColor(clNavy);
    DrawDisabledGlyph(Canvas(), Rect(2, 2, 8, 8), *glyph);

    const TColor face = ColorToRGB(clBtnFace);
    for (Integer y = 0; y < 10; ++y)
        for (Integer x = 0; x < 10; ++x) {
            TColor expected = (x >= 2 && x < 8 && y >= 2 && y < 8) ? face : clWhite;
            if (y == 4 && (x == 4 || x == 5)) expected = clWhite; // highlight, one pixel right and down
            if (y == 3 && (x == 3 || x == 4)) expected = clGray;  // the shadow on top
            EXPECT_EQ(Pixel(x, y), expected) << x << ", " << y;
        }
    EXPECT_EQ(Canvas().Brush().GetColor(), clYellow);
    EXPECT_EQ(Canvas().Font().GetColor(), clNavy);
}

TEST_F(GlyphTest, ShadowIsDrawnOverHighlight)
{
    // An L: the highlight of (1, 1) falls on the shape's own pixel (2, 2).
    const auto glyph = MakeGlyph(5, 5, kGlyphBack, { { { 1, 1 }, clBlack }, { { 2, 1 }, clBlack }, { { 2, 2 }, clBlack } });
    DrawDisabledGlyph(Canvas(), Rect(0, 0, 5, 5), *glyph);
    EXPECT_EQ(Pixel(2, 2), clGray);
    EXPECT_EQ(Pixel(3, 2), clWhite);
    EXPECT_EQ(Pixel(3, 3), clWhite);
    EXPECT_EQ(Pixel(1, 2), ColorToRGB(clBtnFace));
}

struct GlyphInRectCase {
    std::string Name;
    Integer Width;
    bool Enabled;
    TColor Shown; // the colour of the image drawn
};

class GlyphInRectTest : public GlyphTest, public ::testing::WithParamInterface<GlyphInRectCase> {};

// A strip of 16-pixel images coloured red, blue, aqua; each image's bottom-left pixel
// is the background colour.
std::unique_ptr<TBitmap> MakeStrip(Integer width)
{
    auto strip = MakeGlyph(width, 16, kGlyphBack, {});
    constexpr TColor colours[] = { clRed, clBlue, clAqua };
    for (Integer x = 0; x < width; ++x)
        for (Integer y = 0; y < 15; ++y) strip->Canvas().SetPixel(x, y, colours[std::min(x / 16, 2)]);
    return strip;
}

TEST_P(GlyphInRectTest, ImageByStateAndCount)
{
    const GlyphInRectCase& c = GetParam();
    const auto strip = MakeStrip(c.Width);
    DrawGlyphInRect(Canvas(), Rect(10, 0, 60, 30), strip.get(), c.Enabled);
    // Centred vertically: top = Round((30 - 16) / 2) = 7; the image is 16 wide at x 10.
    EXPECT_EQ(BoundsOfColor(c.Shown, All()), Rect(10, 7, 26, 22));
    // The background colour takes the canvas brush.
    EXPECT_EQ(Pixel(10, 22), clYellow);
    EXPECT_EQ(Pixel(26, 10), clWhite);
}

INSTANTIATE_TEST_SUITE_P(Strips, GlyphInRectTest,
                         ::testing::Values(GlyphInRectCase { "OneEnabled", 16, true, clRed },
                                           GlyphInRectCase { "TwoEnabled", 32, true, clRed },
                                           GlyphInRectCase { "TwoDisabledShowsSecond", 32, false, clBlue },
                                           GlyphInRectCase { "ThreeDisabledShowsSecond", 48, false, clBlue }),
                         [](const auto& info) { return info.param.Name; });

TEST_F(GlyphTest, SingleImageDisabledIsEmbossed)
{
    const auto strip = MakeStrip(16);
    DrawGlyphInRect(Canvas(), Rect(10, 0, 60, 30), strip.get(), false);
    EXPECT_EQ(BoundsOfColor(clRed, All()), TRect {});
    // The shadow covers the shape (rows 0..14 of the image); the face shows its frame.
    EXPECT_EQ(BoundsOfColor(clGray, All()), Rect(10, 7, 26, 22));
    EXPECT_EQ(Pixel(11, 22), clWhite);
    EXPECT_EQ(Pixel(10, 22), ColorToRGB(clBtnFace));
}

TEST_F(GlyphTest, NoOrEmptyGlyphDrawsNothing)
{
    DrawGlyphInRect(Canvas(), Rect(0, 0, 20, 20), nullptr, true);
    TBitmap empty;
    DrawGlyphInRect(Canvas(), Rect(0, 0, 20, 20), &empty, false);
    EXPECT_EQ(BoundsOfColor(clWhite, All()), All());
}
