/*
 * Tests DrawEditButton through the canvas recorder and the pixels of the fixture's bitmap. The
 * tests check which faces, triangles, dots and theme parts each style draws, and their exact
 * geometry for given rectangles and states. They also check how pressed, hot and disabled flags
 * pick the look, and when a face gets a flat frame or a raised edge. Themed cases switch visual
 * styles on inside the test and check that every theme handle opened while drawing was closed.
 * Expected theme face colours are read by drawing the part on a scratch bitmap.
 */
#include "tools/drawing/EditButtonDrawing.h"

#include "DrawingCanvasFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TPoints = std::vector<TPoint>;

class EditButtonTest : public DrawingCanvasFixture {
protected:
    // The triangles drawn in the given colour, in drawing order.
    std::vector<TPoints> TrianglesIn(TColor color) const
    {
        // Only polygons whose brush and pen are both the given colour count, and their points are
        // kept in drawing order.
        std::vector<TPoints> shapes;
        for (const TCanvasRecord& record : Of(TCanvasOperation::Polygon))
            if (record.BrushColor == color && record.PenColor == color) shapes.push_back(record.Points);
        return shapes;
    }

    // The face rectangles of unthemed buttons: the frame control fills them with clBtnFace.
    std::vector<TRect> Faces() const
    {
        // Only fills with the button face brush count, which picks the unthemed faces out of the
        // other fills.
        std::vector<TRect> faces;
        for (const TCanvasRecord& record : Of(TCanvasOperation::FillRect))
            if (record.BrushColor == clBtnFace) faces.push_back(record.Rect);
        return faces;
    }
};

// The face colour the theme gives Part in State, read from the theme itself.
TColor ThemeFace(Integer part, Integer state)
{
    TBitmap scratch(20, 20);
    TCanvasRecorder recorder(scratch.Canvas());
    const HTHEME theme = ThemeServices().OpenThemeData(u"Spin");
    // The face colour is the brush of the first Rectangle the theme draws for the part and state,
    // or clNone if it draws none.
    ThemeServices().DrawThemeBackground(theme, scratch.Canvas(), part, state, Rect(0, 0, 20, 20));
    ThemeServices().CloseThemeData(theme);
    const auto shapes = recorder.Of(TCanvasOperation::Rectangle);
    return shapes.empty() ? clNone : shapes.front().BrushColor;
}

} // namespace

TEST_F(EditButtonTest, NoStyleDrawsNothing)
{
    DrawEditButton(Canvas(), Rect(0, 0, 16, 16), btnsNo, BtnStatePressed, true);
    // btnsNo leaves the canvas untouched even with a pressed state.
    EXPECT_TRUE(Recorder().Records().empty());
}

struct SpinSplitCase {
    std::string Name;
    Integer Height;
    TRect Upper;
    TRect Lower;
};

class SpinSplitTest : public EditButtonTest, public ::testing::WithParamInterface<SpinSplitCase> {};

// An odd height rounds half to even, so the halves share the middle row.
TEST_P(SpinSplitTest, HalvesAreDrawnAsSpinButtons)
{
    const SpinSplitCase& c = GetParam();
    // The 15-wide button is split into upper and lower unthemed spin faces. For 20 rows they meet
    // at 10. For 21 rows the upper face ends at 11 and the lower starts at 10, so both are 11
    // high.
    DrawEditButton(Canvas(), Rect(0, 0, 15, c.Height), btnsSpin, 0, true);
    EXPECT_EQ(Faces(), (std::vector<TRect> { c.Upper, c.Lower }));
    const auto triangles = TrianglesIn(clBlack);
    ASSERT_EQ(triangles.size(), 2u);
    // Point 1 of each triangle is its apex, so comparing its Y with the first base point gives the
    // direction.
    EXPECT_LT(triangles[0][1].Y, triangles[0][0].Y) << "the upper half points up";
    EXPECT_GT(triangles[1][1].Y, triangles[1][0].Y) << "the lower half points down";
}

INSTANTIATE_TEST_SUITE_P(Heights, SpinSplitTest,
                         ::testing::Values(SpinSplitCase { "Even20", 20, { 0, 0, 15, 10 }, { 0, 10, 15, 20 } },
                                           SpinSplitCase { "Odd21", 21, { 0, 0, 15, 11 }, { 0, 10, 15, 21 } }),
                         [](const auto& info) { return info.param.Name; });

struct PlainSpinCase {
    std::string Name;
    TBtnStyleAll Style;
    TRect Rect;
    Byte State;
    TPoints Triangle;
};

class PlainSpinTest : public EditButtonTest, public ::testing::WithParamInterface<PlainSpinCase> {};

// 15 x 10: S = min(Round(4.0), Round(3.0)) = 3, X = 0 + Round(4.5) = 4, V = Round(3.5) = 4.
TEST_P(PlainSpinTest, TriangleGeometry)
{
    const PlainSpinCase& c = GetParam();
    // The triangle is in the black of an enabled button. Its base spans 2 * S = 6 pixels from X =
    // 4 to 10, and its apex is S = 3 rows from the base at x 7.
    DrawEditButton(Canvas(), c.Rect, c.Style, c.State, true);
    EXPECT_EQ(TrianglesIn(clBlack), (std::vector<TPoints> { c.Triangle }));
}

// Pressing a half moves its triangle one row towards its point: up for the upper half, down for
// the lower. Only that half's own pressed flag does this. The other half's flag and the
// whole-button flag leave it in place.
INSTANTIATE_TEST_SUITE_P(
    Halves, PlainSpinTest,
    ::testing::Values(
        PlainSpinCase { "Up", btnsSpinUp, { 0, 0, 15, 10 }, 0, { { 4, 6 }, { 7, 3 }, { 10, 6 } } },
        PlainSpinCase { "UpPushed", btnsSpinUp, { 0, 0, 15, 10 }, BtnStateUpPressed, { { 4, 5 }, { 7, 2 }, { 10, 5 } } },
        PlainSpinCase { "UpWithTheOtherHalfPushed", btnsSpinUp, { 0, 0, 15, 10 }, BtnStateDownPressed,
                        { { 4, 6 }, { 7, 3 }, { 10, 6 } } },
        PlainSpinCase { "UpWithTheButtonFlag", btnsSpinUp, { 0, 0, 15, 10 }, BtnStatePressed,
                        { { 4, 6 }, { 7, 3 }, { 10, 6 } } },
        PlainSpinCase { "Down", btnsSpinDown, { 0, 10, 15, 20 }, 0, { { 4, 13 }, { 7, 16 }, { 10, 13 } } },
        PlainSpinCase { "DownPushed", btnsSpinDown, { 0, 10, 15, 20 }, BtnStateDownPressed,
                        { { 4, 14 }, { 7, 17 }, { 10, 14 } } },
        // A tiny half still gets a one-pixel triangle at least one pixel in.
        PlainSpinCase { "Tiny", btnsSpinUp, { 0, 0, 2, 2 }, 0, { { 1, 1 }, { 2, 0 }, { 3, 1 } } }),
    [](const auto& info) { return info.param.Name; });

TEST_F(EditButtonTest, PlainArrowStateShowsInFrameControl)
{
    const TRect rect { 0, 0, 16, 16 };
    DrawEditButton(Canvas(), rect, btnsArrowDown, 0, true);
    const auto plain = Polygons();
    ASSERT_EQ(plain.size(), 1u);
    // Unthemed, the arrow is filled with the button text colour, and the pen is left black.
    EXPECT_EQ(Of(TCanvasOperation::Polygon)[0].BrushColor, clBtnText);
    EXPECT_EQ(Canvas().Pen().GetColor(), clBlack);

    // Clearing the recorder between draws limits each check to the last call's records.
    FRecorder->Clear();
    DrawEditButton(Canvas(), rect, btnsArrowDown, BtnStatePressed, true);
    ASSERT_EQ(Polygons().size(), 1u);
    // Pressed moves the first point one pixel right and one down.
    EXPECT_EQ(Polygons()[0][0], (TPoint { plain[0][0].X + 1, plain[0][0].Y + 1 })) << "pushed moves the arrow";

    // Inactive: the arrow embossed, highlight under shadow, and a shadow pen.
    FRecorder->Clear();
    DrawEditButton(Canvas(), rect, btnsArrowDown, BtnStatePressed, false);
    const auto records = Of(TCanvasOperation::Polygon);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].BrushColor, clBtnHighlight);
    EXPECT_EQ(records[1].BrushColor, clBtnShadow);
    EXPECT_EQ(Canvas().Pen().GetColor(), clBtnShadow);
}

TEST_F(EditButtonTest, PlainArrowsPointTheirWay)
{
    struct Direction {
        TBtnStyleAll Style;
        bool Vertical;
        bool TowardsEnd; // down or right
    };
    for (const Direction d : { Direction { btnsArrowDown, true, true }, Direction { btnsArrowUp, true, false },
                               Direction { btnsArrowRight, false, true }, Direction { BtnsArrowLeft, false, false } }) {
        FRecorder->Clear();
        DrawEditButton(Canvas(), Rect(0, 0, 16, 16), d.Style, 0, true);
        ASSERT_EQ(Polygons().size(), 1u) << d.Style;
        const TPoints p = Polygons()[0];
        // Point 2 is the tip and point 0 a base corner, so comparing them along the arrow's axis
        // shows whether it points towards the end.
        const Integer tip = d.Vertical ? p[2].Y : p[2].X;
        const Integer base = d.Vertical ? p[0].Y : p[0].X;
        EXPECT_EQ(tip > base, d.TowardsEnd) << d.Style;
    }
}

struct ThemedArrowCase {
    std::string Name;
    TBtnStyleAll Style;
    TRect Part;
    TPoints Triangle;
};

class ThemedArrowTest : public EditButtonTest, public ::testing::WithParamInterface<ThemedArrowCase> {};

// From (0, 0, 16, 16): inflated to (-1, -1, 17, 17), then moved and narrowed.
TEST_P(ThemedArrowTest, PartAndTriangle)
{
    const ThemedArrowCase& c = GetParam();
    // The down part keeps (-1, -1, 17, 17), while the up, right and left parts sit one row higher.
    // The right part also loses its left column and the left part its right column. Each
    // triangle's tip is three pixels from the middle of its six-pixel base.
    TThemedScope themed;
    DrawEditButton(Canvas(), Rect(0, 0, 16, 16), c.Style, 0, true);
    EXPECT_EQ(RectsOf(TCanvasOperation::FillRect).front(), Rect(-1, -1, 17, 17));
    EXPECT_EQ(RectsOf(TCanvasOperation::Rectangle), (std::vector<TRect> { c.Part }));
    EXPECT_EQ(TrianglesIn(clBlack), (std::vector<TPoints> { c.Triangle }));
    // Every theme handle opened while drawing must have been closed again.
    EXPECT_EQ(ThemeServices().OpenThemeCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, ThemedArrowTest,
    ::testing::Values(
        ThemedArrowCase { "Down", btnsArrowDown, { -1, -1, 17, 17 }, { { 4, 6 }, { 10, 6 }, { 7, 9 } } },
        ThemedArrowCase { "Up", btnsArrowUp, { -1, -2, 17, 16 }, { { 4, 8 }, { 10, 8 }, { 7, 5 } } },
        ThemedArrowCase { "Right", btnsArrowRight, { 0, -2, 17, 16 }, { { 6, 4 }, { 6, 10 }, { 9, 7 } } },
        ThemedArrowCase { "Left", BtnsArrowLeft, { -1, -2, 16, 16 }, { { 8, 4 }, { 8, 10 }, { 5, 7 } } }),
    [](const auto& info) { return info.param.Name; });

TEST_F(EditButtonTest, ThemedSpinHalves)
{
    TThemedScope themed;
    // One part is drawn per half. The upper triangle points up to row 3 and the lower one down to
    // row 16.
    DrawEditButton(Canvas(), Rect(0, 0, 15, 20), btnsSpin, 0, true);
    // The upper half grows by one at the top and the right.
    EXPECT_EQ(RectsOf(TCanvasOperation::Rectangle), (std::vector<TRect> { { 0, -1, 16, 10 }, { 0, 10, 15, 20 } }));
    EXPECT_EQ(TrianglesIn(clBlack), (std::vector<TPoints> { { { 4, 6 }, { 10, 6 }, { 7, 3 } },
                                                            { { 4, 13 }, { 10, 13 }, { 7, 16 } } }));
}

struct ThemeStateCase {
    std::string Name;
    TBtnStyleAll Style;
    Byte State;
    bool Enabled;
    Integer Part;
    Integer ThemeState;
};

class ThemeStateTest : public EditButtonTest, public ::testing::WithParamInterface<ThemeStateCase> {};

TEST_P(ThemeStateTest, StateFollowsTheStylesOwnFlags)
{
    const ThemeStateCase& c = GetParam();
    TThemedScope themed;
    // Only one theme part is drawn, so its brush is compared with the face the theme gives the
    // expected part and state.
    DrawEditButton(Canvas(), Rect(0, 0, 16, 16), c.Style, c.State, c.Enabled);
    const auto parts = Of(TCanvasOperation::Rectangle);
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0].BrushColor, ThemeFace(c.Part, c.ThemeState));
}

// The table fixes the precedence: disabled beats pressed, and pressed beats hot. Arrows map down,
// up, right and left to SPNP_DOWN, SPNP_UP, SPNP_UPHORZ and SPNP_DOWNHORZ, and they ignore
// spin-half flags. Each spin half reads only its own pressed and hot flags.
INSTANTIATE_TEST_SUITE_P(
    States, ThemeStateTest,
    ::testing::Values(ThemeStateCase { "ArrowNormal", btnsArrowDown, 0, true, SPNP_DOWN, THEME_STATE_NORMAL },
                      ThemeStateCase { "ArrowHot", btnsArrowUp, BtnStateHot, true, SPNP_UP, THEME_STATE_HOT },
                      ThemeStateCase { "ArrowPressedBeatsHot", btnsArrowRight, BtnStatePressed | BtnStateHot, true,
                                       SPNP_UPHORZ, THEME_STATE_PRESSED },
                      ThemeStateCase { "ArrowIgnoresSpinFlags", BtnsArrowLeft, BtnStateUpPressed, true, SPNP_DOWNHORZ,
                                       THEME_STATE_NORMAL },
                      ThemeStateCase { "DisabledBeatsPressed", btnsArrowDown, BtnStatePressed, false, SPNP_DOWN,
                                       THEME_STATE_DISABLED },
                      ThemeStateCase { "UpHalfPressed", btnsSpinUp, BtnStateUpPressed, true, SPNP_UP,
                                       THEME_STATE_PRESSED },
                      ThemeStateCase { "UpHalfHot", btnsSpinUp, BtnStateUpHot, true, SPNP_UP, THEME_STATE_HOT },
                      ThemeStateCase { "UpHalfIgnoresLowerFlags", btnsSpinUp, BtnStateDownPressed, true, SPNP_UP,
                                       THEME_STATE_NORMAL },
                      ThemeStateCase { "DownHalfPressed", btnsSpinDown, BtnStateDownPressed, true, SPNP_DOWN,
                                       THEME_STATE_PRESSED },
                      ThemeStateCase { "DownHalfHot", btnsSpinDown, BtnStateDownHot, true, SPNP_DOWN,
                                       THEME_STATE_HOT }),
    [](const auto& info) { return info.param.Name; });

struct DotsCase {
    std::string Name;
    TRect Rect;
    TCanvasOperation Shape;
    std::vector<TRect> Dots; // SetPixel: the pixels as one-pixel rectangles
};

class DotsTest : public EditButtonTest, public ::testing::WithParamInterface<DotsCase> {};

TEST_P(DotsTest, DotsBySize)
{
    const DotsCase& c = GetParam();
    DrawEditButton(Canvas(), c.Rect, btnsDots, 0, true);
    std::vector<TRect> dots;
    for (const TCanvasRecord& record : Of(c.Shape)) {
        // SetPixel records carry their colour in Color and shapes carry it in BrushColor; either
        // way it must be black.
        EXPECT_EQ(c.Shape == TCanvasOperation::SetPixel ? record.Color : record.BrushColor, clBlack);
        dots.push_back(c.Shape == TCanvasOperation::SetPixel ? Bounds(record.Point.X, record.Point.Y, 1, 1)
                                                             : record.Rect);
    }
    EXPECT_EQ(dots, c.Dots);
}

// Dots at y = Bottom - Round(H / 4), x = middle, Left + Round(W / 5) and its mirror.
INSTANTIATE_TEST_SUITE_P(
    Widths, DotsTest,
    ::testing::Values(
        DotsCase { "Width9Pixels", { 0, 0, 9, 12 }, TCanvasOperation::SetPixel,
                   { { 4, 9, 5, 10 }, { 2, 9, 3, 10 }, { 6, 9, 7, 10 } } },
        DotsCase { "Width16Squares", { 0, 0, 16, 12 }, TCanvasOperation::Rectangle,
                   { { 7, 8, 9, 10 }, { 2, 8, 4, 10 }, { 12, 8, 14, 10 } } },
        DotsCase { "Width40Ellipses", { 0, 0, 40, 20 }, TCanvasOperation::Ellipse,
                   { { 17, 12, 23, 18 }, { 5, 12, 11, 18 }, { 29, 12, 35, 18 } } }),
    [](const auto& info) { return info.param.Name; });

TEST_F(EditButtonTest, DisabledPlainDotsAreEmbossed)
{
    DrawEditButton(Canvas(), Rect(0, 0, 16, 12), btnsDots, 0, false);
    const auto dots = Of(TCanvasOperation::Rectangle);
    // Disabled, each dot is drawn twice. The three highlight squares come first, each one pixel
    // right and down of its shadow twin drawn after.
    ASSERT_EQ(dots.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dots[i].BrushColor, clBtnHighlight);
        EXPECT_EQ(dots[i + 3].BrushColor, clBtnShadow);
        EXPECT_EQ(dots[i].Rect, Rect(dots[i + 3].Rect.Left + 1, dots[i + 3].Rect.Top + 1, dots[i + 3].Rect.Right + 1,
                                     dots[i + 3].Rect.Bottom + 1));
    }
}

TEST_F(EditButtonTest, ThemedDotsPaintOutThePartsArrow)
{
    TThemedScope themed;
    DrawEditButton(Canvas(), Rect(0, 0, 16, 16), btnsDots, 0, true);
    // The face (0, 0, 17, 17): its arrow lay at x 6..12, y 7..10; the columns 5..11
    // of the inner rows now carry the face colour of column 4.
    const TColor face = Pixel(4, 8);
    EXPECT_EQ(face, ThemeFace(SPNP_DOWN, THEME_STATE_NORMAL));
    for (Integer x = 5; x <= 11; ++x)
        for (Integer y = 7; y <= 10; ++y) EXPECT_EQ(Pixel(x, y), face) << x << ", " << y;
    // Dots in the face shrunk by 2 to (2, 2, 15, 15): three 2-by-2 squares at y 12.
    EXPECT_EQ(RectsOf(TCanvasOperation::Rectangle),
              (std::vector<TRect> { { 7, 11, 9, 13 }, { 4, 11, 6, 13 }, { 10, 11, 12, 13 } }));
    EXPECT_EQ(ThemeServices().OpenThemeCount(), 0);
}

// A face that is not flat has the raised edge of a push button; a flat one the
// one-pixel shadow frame, as all faces had before the choice.
TEST(EditButtonFlatness, OnlyAFlatFaceHasTheShadowFrame)
{
    struct TCase {
        const char* Name;
        TBtnStyleAll Style;
        bool Flat;
        TColor TopLeft;
    };
    const TCase cases[] = {
        { "flat dots", btnsDots, true, clBtnShadow },
        { "raised dots", btnsDots, false, cl3DLight },
        { "flat arrow", btnsArrowDown, true, clBtnShadow },
        { "raised arrow", btnsArrowDown, false, cl3DLight },
        { "raised spin", btnsSpin, false, cl3DLight },
    };
    for (const TCase& c : cases) {
        TBitmap face(16, 16);
        // The last argument chooses a flat face. The top-left pixel tells the shadow frame apart
        // from the light colour of the raised edge.
        DrawEditButton(face.Canvas(), Rect(0, 0, 16, 16), c.Style, 0, true, c.Flat);
        EXPECT_EQ(face.Canvas().GetPixel(0, 0), ColorToRGB(c.TopLeft)) << c.Name;
    }
}
