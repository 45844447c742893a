#include "tools/drawing/DrawingHelpers.h"

#include "platform/graphics/Bitmap.h"
#include "platform/ui/Themes.h"

#include "DrawingCanvasFixture.h"

#include <gtest/gtest.h>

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

// A panel of every face and some items, written as a PNG for a person to look at.
TEST(DrawingPanel, WritesPng)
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
    const Row rows[] = { { false, 0, true }, { false, BtnStatePressed | BtnStateUpPressed, true },
                         { false, 0, false }, { true, 0, true }, { true, BtnStateHot | BtnStateUpHot, true },
                         { true, BtnStatePressed | BtnStateDownPressed, true }, { true, 0, false } };
    Integer y = 4;
    for (const Row& row : rows) {
        TThemedScope themed(row.Themed);
        Integer x = 4;
        for (const TBtnStyleAll style : styles) {
            canvas.Brush().SetColor(clWindow);
            DrawEditButton(canvas, Bounds(x, y, 16, 16), style, row.State, row.Enabled);
            x += 22;
        }
        y += 20;
    }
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
        canvas.Brush().SetColor(clWindow);
        canvas.FillRect(Rect(150, y, 296, y + 20));
        canvas.Font().SetColor(clWindowText);
        DrawItemGlyphAndText(canvas, 4, Rect(150, y, 296, y + 20), glyph.get(), u"Pozycja !Bpogrubiona", item.Alignment,
                             item.State, 0, 0);
        y += 24;
    }
    DrawGlyphInRect(canvas, Rect(150, y, 200, y + 20), glyph.get(), false);

    const char* folder = std::getenv("KELVO_TEST_OUTPUT");
    const std::filesystem::path file =
        std::filesystem::path(folder && *folder ? folder : ".") / "drawing-helpers-panel.png";
    std::filesystem::remove(file);
    panel.SaveToPngFile(String(file.u16string()));
    EXPECT_TRUE(std::filesystem::exists(file));
}
