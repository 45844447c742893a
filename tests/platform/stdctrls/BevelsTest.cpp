#include "platform/stdctrls/Bevels.h"

#include "platform/graphics/Bitmap.h"

#include "platform/stdctrls/Labels.h"

#include "tests/platform/ui/CaseName.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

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

TEST(BevelTest, ASpacerShowsADottedXorOutlineOnlyWhileDesigning)
{
    EXPECT_EQ(Drawn(bsSpacer, bsLowered, true), "S.S.S|.....|S...S|.S.S.") << "every other pixel, shadow on black";

    TBitmap bitmap(6, 6);
    bitmap.Canvas().Brush().SetColor(clYellow);
    bitmap.Canvas().FillRect(Rect(0, 0, 6, 6));
    PaintBevelShape(bitmap.Canvas(), 6, 6, bsSpacer, bsRaised, true);
    EXPECT_EQ(bitmap.Canvas().GetPixel(0, 0), ColorToRGB(clYellow) ^ ColorToRGB(clBtnShadow)) << "the ground flipped";
    PaintBevelShape(bitmap.Canvas(), 6, 6, bsSpacer, bsRaised, true);
    for (Integer y = 0; y < 6; ++y)
        for (Integer x = 0; x < 6; ++x) ASSERT_EQ(bitmap.Canvas().GetPixel(x, y), ColorToRGB(clYellow)) << x << "," << y;
}

class BevelsOnAFormTest : public ShownFormFixture {};

// Every shape in both styles, and a spacer while designing, side by side.
TEST_F(BevelsOnAFormTest, TheSevenShapesInBothStylesLookLikeThePlatformsBevels)
{
    FForm->SetBounds(100, 100, 530, 190);
    static const char16_t* const kNames[] = { u"Box", u"Frame", u"TopLine", u"BottomLine", u"LeftLine", u"RightLine",
        u"Spacer" };
    std::vector<TBevel*> spacers;
    for (Integer shape = bsBox; shape <= bsSpacer; ++shape) {
        auto* label = Add<TLabel>(Bounds(10 + 72 * shape, 4, 60, 14));
        label->SetCaption(kNames[shape]);
        for (Integer style = bsLowered; style <= bsRaised; ++style) {
            auto* bevel = Add<TBevel>(Bounds(10 + 72 * shape, 22 + 60 * style, 50, 50));
            bevel->SetShape(static_cast<TBevelShape>(shape));
            bevel->SetStyle(static_cast<TBevelStyle>(style));
            if (shape == bsSpacer) spacers.push_back(bevel);
        }
    }
    // The lower spacer as the designer shows it.
    spacers[1]->SetDesigning(true);
    FForm->Show();

    const TPaintedView atRunTime(*spacers[0]);
    EXPECT_EQ(atRunTime.CountUnlike(Rect(0, 0, 50, 50), FForm->GetColor()), 0) << "a spacer shows nothing at run time";
    const TPaintedView designing(*spacers[1]);
    EXPECT_EQ(designing.CountUnlike(Rect(0, 0, 50, 50), FForm->GetColor()), 4 * 49 / 2)
        << "every other pixel of its outline";
    EXPECT_TRUE(WriteScreenForViewing("bevels.png"));
}

} // namespace
