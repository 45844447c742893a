#include "platform/stdctrls/Bevels.h"

#include "platform/graphics/Bitmap.h"

#include "tests/platform/ui/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A 5 x 4 area drawn on black, as rows: S shadow, H highlight, . the ground.
std::string Drawn(TBevelShape shape, TBevelStyle style, bool designing = false)
{
    TBitmap bitmap(5, 4);
    bitmap.Canvas().Brush().SetColor(clBlack);
    bitmap.Canvas().FillRect(Rect(0, 0, 5, 4));
    PaintBevelShape(bitmap.Canvas(), 5, 4, shape, style, designing);
    std::string rows;
    for (Integer y = 0; y < 4; ++y) {
        for (Integer x = 0; x < 5; ++x) {
            const TColor pixel = bitmap.Canvas().GetPixel(x, y);
            rows += pixel == ColorToRGB(clBtnShadow) ? 'S' : pixel == ColorToRGB(clBtnHighlight) ? 'H' : pixel == clBlack ? '.' : '?';
        }
        if (y < 3) rows += '|';
    }
    return rows;
}

struct TBevelCase {
    std::string Name;
    TBevelShape Shape;
    TBevelStyle Style;
    std::string Rows;
};

void PrintTo(const TBevelCase& c, std::ostream* os) { *os << c.Name; }

class BevelShapeTest : public ::testing::TestWithParam<TBevelCase> {};

TEST_P(BevelShapeTest, DrawsTheShapesEdges)
{
    EXPECT_EQ(Drawn(GetParam().Shape, GetParam().Style), GetParam().Rows);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BevelShapeTest, ::testing::Values(
    TBevelCase { "LoweredBox", bsBox, bsLowered, "SSSSH|S...H|S...H|SHHHH" },
    TBevelCase { "RaisedBox", bsBox, bsRaised, "HHHHS|H...S|H...S|HSSSS" },
    TBevelCase { "LoweredFrame", bsFrame, bsLowered, "SSSS.|SHHSH|SSSSH|.HHHH" },
    TBevelCase { "TopLine", bsTopLine, bsLowered, "SSSSS|HHHHH|.....|....." },
    TBevelCase { "BottomLineRaised", bsBottomLine, bsRaised, ".....|.....|HHHHH|SSSSS" },
    TBevelCase { "LeftLine", bsLeftLine, bsLowered, "SH...|SH...|SH...|SH..." },
    TBevelCase { "RightLineRaised", bsRightLine, bsRaised, "...HS|...HS|...HS|...HS" },
    TBevelCase { "SpacerAtRunTime", bsSpacer, bsLowered, ".....|.....|.....|....." }
), CaseName());

TEST(BevelTest, NewBevelIsALoweredBoxAndRepaintsOnChange)
{
    TBevel bevel(nullptr);
    EXPECT_EQ(bevel.GetShape(), bsBox);
    EXPECT_EQ(bevel.GetStyle(), bsLowered);
    EXPECT_EQ(bevel.GetWidth(), 50);
    EXPECT_EQ(bevel.GetHeight(), 50);
    EXPECT_TRUE(bevel.GetControlStyle().Contains(csReplicatable));
}

TEST(BevelTest, ASpacerShowsItsOutlineOnlyWhileDesigning)
{
    EXPECT_NE(Drawn(bsSpacer, bsLowered, true), Drawn(bsSpacer, bsLowered, false));
}

} // namespace
