/*
 * Tests the drawing helpers in two parts. RectsOverlap is run on a table of rectangle pairs, each
 * checked both ways. A panel draws every edit button style in themed and unthemed states, plus
 * owner-drawn items and an embossed glyph. Each drawn piece is checked by searching its area for
 * expected colours. The finished panel is saved as a PNG, read back through cairo and compared
 * with the bitmap pixel for pixel.
 */
#include "tools/drawing/DrawingHelpers.h"

#include "tests/platform/ui/TestOutput.h"

#include "platform/graphics/Bitmap.h"
#include "platform/ui/Themes.h"

#include "DrawingCanvasFixture.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

struct OverlapCase {
    std::string Name;
    TRect A;
    TRect B;
    bool Overlap;
};

class RectsOverlapTest : public ::testing::TestWithParam<OverlapCase> {};

// Each pair is checked both ways so the answer cannot depend on argument order. Rectangles whose
// corners touch at 10, 10 count as overlapping, while a gap at 11 does not, so right and bottom
// edges count as inside.
TEST_P(RectsOverlapTest, BothWays)
{
    const OverlapCase& c = GetParam();
    EXPECT_EQ(RectsOverlap(c.A, c.B), c.Overlap);
    EXPECT_EQ(RectsOverlap(c.B, c.A), c.Overlap);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectsOverlapTest,
    ::testing::Values(OverlapCase { "CornersTouch", { 0, 0, 10, 10 }, { 10, 10, 20, 20 }, true },
                      OverlapCase { "GapToTheRight", { 0, 0, 10, 10 }, { 11, 0, 20, 10 }, false },
                      OverlapCase { "GapBelow", { 0, 0, 10, 10 }, { 0, 11, 10, 20 }, false },
                      OverlapCase { "Inside", { 0, 0, 10, 10 }, { 3, 3, 5, 5 }, true },
                      OverlapCase { "Crossing", { 0, 4, 20, 6 }, { 8, 0, 12, 20 }, true }),
    [](const auto& info) { return info.param.Name; });

namespace {

// The RGB colour of a pixel of a PNG that cairo read back (its ARGB32 word, 0xAARRGGBB).
TColor PngPixel(cairo_surface_t* png, Integer x, Integer y)
{
    // Rows are stride bytes apart, and the stride can exceed four bytes times the width.
    const unsigned char* row = cairo_image_surface_get_data(png) + y * cairo_image_surface_get_stride(png);
    const std::uint32_t argb = reinterpret_cast<const std::uint32_t*>(row)[x];
    // Red moves from bits 16..23 down to the low byte, green stays in the middle, and blue moves
    // up to bits 16..23. Alpha is dropped, which gives the TColor layout.
    return static_cast<TColor>(((argb >> 16) & 0xFF) | (argb & 0xFF00) | ((argb & 0xFF) << 16));
}

bool HasPixelOf(const TBitmap& bitmap, const TRect& area, TColor color)
{
    for (Integer y = area.Top; y < area.Bottom; ++y)
        for (Integer x = area.Left; x < area.Right; ++x)
            if (bitmap.Surface().Pixel(x, y) == ColorToRGB(color)) return true;
    return false;
}

} // namespace

// A panel of every face and some items, written as a PNG for a person to look at: the
// file holds the panel pixel for pixel, and the panel shows what was drawn.
TEST(DrawingPanel, PngHoldsTheDrawnPanel)
{
    TBitmap panel(300, 150);
    TCanvas& canvas = panel.Canvas();
    canvas.Brush().SetColor(clBtnFace);
    canvas.FillRect(Rect(0, 0, 300, 150));
    const TBtnStyleAll styles[] = { btnsSpin, btnsDots, btnsArrowDown, btnsArrowUp, btnsArrowRight, BtnsArrowLeft };
    struct Row {
        bool Themed;
        Byte State;
        bool Enabled;
    };
    // Three unthemed rows come first: normal, pressed and disabled. Four themed rows follow:
    // normal, hot, pressed and disabled. Each row is 20 pixels below the last.
    const Row rows[] = { { false, 0, true }, { false, BtnStatePressed | BtnStateUpPressed, true },
                         { false, 0, false }, { true, 0, true }, { true, BtnStateHot | BtnStateUpHot, true },
                         { true, BtnStatePressed | BtnStateDownPressed, true }, { true, 0, false } };
    Integer y = 4;
    for (const Row& row : rows) {
        // Made anew for each row, this switches visual styles on or off for that row's buttons.
        TThemedScope themed(row.Themed);
        Integer x = 4;
        for (const TBtnStyleAll style : styles) {
            canvas.Brush().SetColor(clWindow);
            DrawEditButton(canvas, Bounds(x, y, 16, 16), style, row.State, row.Enabled);
            // Arrows and dots take the pen colour: black when enabled, the shadow colour when not.
            EXPECT_EQ(HasPixelOf(panel, Bounds(x, y, 16, 16), clBlack), row.Enabled) << x << ", " << y;
            EXPECT_TRUE(HasPixelOf(panel, Bounds(x, y, 16, 16), row.Enabled ? clBlack : clBtnShadow)) << x << ", " << y;
            x += 22;
        }
        y += 20;
    }
    // A lime glyph with a navy circle. The item checks expect the navy and never the lime, so the
    // glyph's background must come out transparent.
    auto glyph = MakeGlyph(12, 12, clLime, {});
    glyph->Canvas().Brush().SetColor(clNavy);
    glyph->Canvas().Ellipse(1, 1, 11, 11);
    const struct {
        Integer Alignment;
        Cardinal State;
    } items[] = { { ItemAlignLeft, 0 }, { ItemAlignRight, 0 }, { ItemAlignCenter, ODS_DISABLED },
                  { ItemAlignLeft, ODS_SQUAREGLYPH } };
    y = 4;
    for (const auto& item : items) {
        const TRect itemRect = Rect(150, y, 296, y + 20);
        canvas.Brush().SetColor(clWindow);
        canvas.FillRect(itemRect);
        canvas.Font().SetColor(clWindowText);
        DrawItemGlyphAndText(canvas, 4, itemRect, glyph.get(), u"Pozycja !Bpogrubiona", item.Alignment,
                             item.State, 0, 0);
        // A disabled item draws its text in the grey text colour, with neither the normal text
        // colour nor the navy glyph.
        const bool disabled = item.State & ODS_DISABLED;
        EXPECT_EQ(HasPixelOf(panel, itemRect, clWindowText), !disabled) << "text at " << y;
        EXPECT_EQ(HasPixelOf(panel, itemRect, clGrayText), disabled) << "grayed text at " << y;
        EXPECT_EQ(HasPixelOf(panel, itemRect, clNavy), !disabled) << "the glyph at " << y;
        EXPECT_FALSE(HasPixelOf(panel, itemRect, clLime)) << "the glyph's background is transparent, " << y;
        y += 24;
    }
    // With false, the glyph is drawn embossed: no navy, only grey with a white highlight.
    DrawGlyphInRect(canvas, Rect(150, y, 200, y + 20), glyph.get(), false);
    EXPECT_FALSE(HasPixelOf(panel, Rect(150, y, 200, y + 20), clNavy));
    EXPECT_TRUE(HasPixelOf(panel, Rect(150, y, 200, y + 20), clGray)) << "the embossed glyph";
    EXPECT_TRUE(HasPixelOf(panel, Rect(150, y, 200, y + 20), clWhite)) << "and its highlight";

    const std::filesystem::path file = TestOutputFile("drawing-helpers-panel.png");
    // Removing the old file first means a failed save cannot pass on a file left from an earlier
    // run.
    std::filesystem::remove(file);
    panel.SaveToPngFile(String(file.u16string()));

    cairo_surface_t* png = cairo_image_surface_create_from_png(file.string().c_str());
    ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png), 300);
    EXPECT_EQ(cairo_image_surface_get_height(png), 150);
    Integer differing = 0;
    // PngPixel and the bitmap both give TColor values, so every pixel the PNG stored differently
    // is counted.
    for (Integer py = 0; py < 150; ++py)
        for (Integer px = 0; px < 300; ++px)
            differing += PngPixel(png, px, py) != panel.Surface().Pixel(px, py);
    EXPECT_EQ(differing, 0) << "pixels of the file that differ from the panel";
    cairo_surface_destroy(png);
}
