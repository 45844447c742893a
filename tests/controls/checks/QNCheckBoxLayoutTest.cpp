/*
 * Checks the pure geometry behind the check box: where the glyph and the caption rectangle go for
 * a client size, text size and alignment, and the size AutoSize picks. With taRightJustify the
 * glyph is at the left and the caption starts 2 pixels right of it. With taLeftJustify the glyph
 * sits against the right edge and the caption ends 2 pixels before it.
 */
#include "controls/checks/QNCheckBoxLayout.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CheckBoxLayoutCase {
    std::string Name;
    Integer Width;
    Integer Height;
    TQNCBAlignment Alignment;
    TSize Text;
    TRect Glyph;
    TRect TextRect;
};

class CheckBoxLayoutTest : public ::testing::TestWithParam<CheckBoxLayoutCase> {};

// The same 18-pixel square glyph serves every case of both suites.
constexpr TSize kGlyph { 18, 18 };

TEST_P(CheckBoxLayoutTest, GlyphAndCaptionRectangles)
{
    const CheckBoxLayoutCase& c = GetParam();
    EXPECT_EQ(CheckBoxGlyphRect(c.Width, c.Height, kGlyph, c.Alignment), c.Glyph);
    // In LowKeepsTheTextInside the glyph top is (10 - 18) div 2 = -4, so the glyph may stick out.
    // The caption rectangle is the text one pixel larger above and below: -1 - 1 to -1 + 13 + 1.
    // That rectangle is clipped to 0..10.
    EXPECT_EQ(CheckBoxTextRect(c.Width, c.Height, kGlyph.cx, c.Text, c.Alignment), c.TextRect);
}

// Worked by hand: the middle is (Height - text height) div 2, truncated toward zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBoxLayoutTest,
    ::testing::Values(
        CheckBoxLayoutCase { "BoxLeft", 100, 17, taRightJustify, { 40, 13 }, { 0, 0, 18, 18 }, { 20, 1, 64, 16 } },
        CheckBoxLayoutCase { "BoxRight", 100, 17, taLeftJustify, { 40, 13 }, { 82, 0, 100, 18 }, { 0, 0, 42, 17 } },
        CheckBoxLayoutCase { "TallBoxCentresTheGlyph", 100, 24, taRightJustify, { 40, 13 }, { 0, 3, 18, 21 }, { 20, 4, 64, 19 } },
        CheckBoxLayoutCase { "NarrowCutsAtTheRightEdge", 50, 17, taRightJustify, { 40, 13 }, { 0, 0, 18, 18 }, { 20, 1, 50, 16 } },
        CheckBoxLayoutCase { "NarrowStaysClearOfTheBoxAtTheRight", 50, 17, taLeftJustify, { 40, 13 }, { 32, 0, 50, 18 },
                     { 0, 0, 30, 17 } },
        CheckBoxLayoutCase { "LowKeepsTheTextInside", 100, 10, taRightJustify, { 40, 13 }, { 0, -4, 18, 14 }, { 20, 0, 64, 10 } }),
    [](const auto& info) { return info.param.Name; });

struct CheckBoxSizeCase {
    std::string Name;
    Integer LineHeight;
    bool HasCaption;
    Integer CaptionWidth;
    TSize Expected;
};

class CheckBoxAutoSizeTest : public ::testing::TestWithParam<CheckBoxSizeCase> {};

TEST_P(CheckBoxAutoSizeTest, FollowsGlyphAndCaption)
{
    const CheckBoxSizeCase& c = GetParam();
    // Width is glyph + 2 + caption + 2, so 18 + 2 + 40 + 2 = 62. Height is the larger of the glyph
    // and the line height plus 2, so 15 gives 18 and 20 gives 22.
    EXPECT_EQ(CheckBoxAutoSize(kGlyph, c.LineHeight, c.HasCaption, c.CaptionWidth), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckBoxAutoSizeTest,
    ::testing::Values(CheckBoxSizeCase { "NoCaptionIsTheGlyph", 15, false, 0, { 18, 18 } },
                      CheckBoxSizeCase { "CaptionAddsItsWidthAndTwoGaps", 15, true, 40, { 62, 18 } },
                      CheckBoxSizeCase { "TallFontRaisesTheHeight", 20, true, 40, { 62, 22 } }),
    [](const auto& info) { return info.param.Name; });

} // namespace
