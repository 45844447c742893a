/*
 * Tests the window-free parts of the scroll bar. TScrollBarGeometry places the arrows, trough and
 * thumb of one bar, maps a pixel to its part and maps a thumb offset back to a position.
 * ScrollTarget turns a scroll code into a new position, LayOutScrollBars splits an area into
 * client, bars and corner, and PaintScrollBar draws a geometry onto a surface. Most cases are
 * tables run through gtest value-parameterised suites. As the cases show, a TScrollRange is Total,
 * Page and Position, and its maximum position is Total less Page.
 */
#include "platform/stdctrls/ScrollBar.h"

#include "tests/platform/ui/CaseName.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// --- Where the parts of one bar lie

struct TGeometryCase {
    std::string Name;
    TRect Bar;
    bool Vertical;
    TScrollRange Range;
    TRect BackArrow;
    TRect ForwardArrow;
    TRect Thumb;
};

// Each arrow is 17 pixels when the bar is at least 34 long. HalfAPageInView: the trough is 17..83,
// or 66 pixels; a page of 10 out of 20 gives a thumb of 33; position 5 of maximum 10 puts it at 17
// + 33 * 5 / 10 = 33. HorizontalOffsetBar: the trough is 27..193, or 166 pixels; the thumb is 83;
// position 25 is the maximum, so the thumb runs from 193 - 83 = 110. A bar 20 long splits into two
// 10-pixel arrows. A bar 41 long leaves a trough of 7, which is under the 8-pixel smallest thumb,
// so there is no thumb.
const TGeometryCase kGeometryCases[] = {
    // A trough of 66: a tenth of it is less than the smallest thumb.
    { "VerticalAtTheStart", { 0, 0, 17, 100 }, true, { 100, 10, 0 }, { 0, 0, 17, 17 }, { 0, 83, 17, 100 }, { 0, 17, 17, 25 } },
    { "VerticalAtTheEnd", { 0, 0, 17, 100 }, true, { 100, 10, 90 }, { 0, 0, 17, 17 }, { 0, 83, 17, 100 }, { 0, 75, 17, 83 } },
    { "HalfAPageInView", { 0, 0, 17, 100 }, true, { 20, 10, 5 }, { 0, 0, 17, 17 }, { 0, 83, 17, 100 }, { 0, 33, 17, 66 } },
    { "PositionPastTheEndStaysAtTheEnd", { 0, 0, 17, 100 }, true, { 20, 10, 15 }, {0, 0, 17, 17}, { 0, 83, 17, 100 }, { 0, 50, 17, 83 } },
    { "NothingToScrollHasNoThumb", { 0, 0, 17, 100 }, true, { 5, 10, 0 }, { 0, 0, 17, 17 }, { 0, 83, 17, 100 }, {} },
    { "AllInViewHasNoThumb", { 0, 0, 17, 100 }, true, { 10, 10, 0 }, { 0, 0, 17, 17 }, { 0, 83, 17, 100 }, {} },
    { "ShortBarSharesItsLengthBetweenTheArrows", { 0, 0, 17, 20 }, true, { 100, 10, 0 }, { 0, 0, 17, 10 }, { 0, 10, 17, 20 }, {} },
    { "NoRoomForTheSmallestThumb", { 0, 0, 17, 41 }, true, { 100, 10, 0 }, { 0, 0, 17, 17 }, { 0, 24, 17, 41 }, {} },
    { "HorizontalOffsetBar", { 10, 50, 210, 67 }, false, { 50, 25, 25 }, { 10, 50, 27, 67 }, { 193, 50, 210, 67 }, { 110, 50, 193, 67 } },
};

class ScrollBarGeometryTest : public ::testing::TestWithParam<TGeometryCase> {};

TEST_P(ScrollBarGeometryTest, LaysOutArrowsTroughAndThumb)
{
    const TGeometryCase& c = GetParam();
    const TScrollBarGeometry bar(c.Bar, c.Vertical, c.Range);
    EXPECT_EQ(bar.BackArrow(), c.BackArrow);
    EXPECT_EQ(bar.ForwardArrow(), c.ForwardArrow);
    EXPECT_EQ(bar.Thumb(), c.Thumb);

    // Each part answers for its own pixels: the ends of the arrows and the thumb.
    const auto first = [](const TRect& r) { return TPoint { r.Left, r.Top }; };
    const auto last = [](const TRect& r) { return TPoint { r.Right - 1, r.Bottom - 1 }; };
    EXPECT_EQ(bar.PartAt(first(c.BackArrow)), sbpLineBack);
    EXPECT_EQ(bar.PartAt(last(c.ForwardArrow)), sbpLineForward);
    // One pixel left of the bar belongs to no part.
    EXPECT_EQ(bar.PartAt({ c.Bar.Left - 1, c.Bar.Top }), sbpNone);
    // Without a thumb the trough does not page: a press there answers sbpNone. In the short-bar
    // case the trough itself is empty.
    if (c.Thumb.IsEmpty()) {
        const TRect trough = bar.Trough();
        if (!trough.IsEmpty()) {
            EXPECT_EQ(bar.PartAt(first(trough)), sbpNone) << "no pages without a thumb";
        }
        return;
    }
    EXPECT_EQ(bar.PartAt(first(c.Thumb)), sbpThumb);
    EXPECT_EQ(bar.PartAt(last(c.Thumb)), sbpThumb);
    const TRect trough = bar.Trough();
    // The page parts are checked only where trough lies before or after the thumb. At the start or
    // end of the range one side has none.
    if (bar.ThumbStart() > (c.Vertical ? trough.Top : trough.Left)) {
        EXPECT_EQ(bar.PartAt(first(trough)), sbpPageBack);
    }
    if ((c.Vertical ? c.Thumb.Bottom : c.Thumb.Right) < (c.Vertical ? trough.Bottom : trough.Right)) {
        EXPECT_EQ(bar.PartAt(last(trough)), sbpPageForward);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarGeometryTest, ::testing::ValuesIn(kGeometryCases), CaseName());

// Three bar lengths ten times apart, a range of more positions than pixels and
// one of fewer: the thumb let go where a position put it gives that position back.
TEST(ScrollBarThumbTest, ThumbPlacedByAPositionGivesThePositionBack)
{
    // The round trip is tried for every position up to about 500 per range. For 100000 with a page
    // of 40, the maximum is 99960 and the step is 99960 / 500 = 199. For 30 with a page of 7, the
    // maximum is 23 and the step is 1.
    for (const Integer length : { 60, 600, 6000 }) {
        for (const TScrollRange range : { TScrollRange { 30, 7, 0 }, TScrollRange { 100000, 40, 0 } }) {
            TScrollRange at = range;
            const Integer step = std::max(1, range.MaxPosition() / 500);
            for (at.Position = 0; at.Position <= range.MaxPosition(); at.Position += step) {
                const TScrollBarGeometry bar({ 0, 0, 17, length }, true, at);
                // PositionForThumbAt turns the thumb's start pixel back into a position. A second
                // geometry at that position must put the thumb on the very same pixel.
                const Integer back = bar.PositionForThumbAt(bar.ThumbStart());
                const TScrollBarGeometry again({ 0, 0, 17, length }, true, { at.Total, at.Page, back });
                // Several positions share a pixel when there are more of them: the thumb stays put.
                ASSERT_EQ(again.ThumbStart(), bar.ThumbStart()) << length << " " << at.Total << " at " << at.Position;
                // An exact position comes back only when every position can have a pixel of its
                // own. That holds when the trough (the length less two 17-pixel arrows) less the
                // thumb is at least the maximum position.
                if (range.MaxPosition() <= length - 34 - bar.Thumb().Height()) {
                    ASSERT_EQ(back, at.Position) << length;
                }
            }
            const TScrollBarGeometry bar({ 0, 0, 17, length }, true, range);
            // Offsets beyond either end of the trough clamp to 0 and to MaxPosition.
            EXPECT_EQ(bar.PositionForThumbAt(-1000), 0) << "dragged above the trough";
            EXPECT_EQ(bar.PositionForThumbAt(length + 1000), range.MaxPosition()) << "dragged below it";
        }
    }
}

// --- What each scroll code does to a position

struct TTargetCase {
    std::string Name;
    Word Code;
    TScrollRange Range;
    Integer Expected;
};

// ScrollTarget gets 1 and 12 in every case: line codes step by 1 and both thumb codes land on 12.
// Page codes step by the page of 10 and clamp to the maximum 40 - 10 = 30, so 25 pages down to 30.
// A position already past the maximum, such as 35, is not pulled back by a down step. An up step
// still moves it by one, to 34. With Total 5 under a page of 10 nothing moves.
const TTargetCase kTargetCases[] = {
    { "LineDown", SB_LINEDOWN, { 40, 10, 5 }, 6 },
    { "LineUp", SB_LINEUP, { 40, 10, 5 }, 4 },
    { "LineUpAtTheTop", SB_LINEUP, { 40, 10, 0 }, 0 },
    { "LineDownAtTheEnd", SB_LINEDOWN, { 40, 10, 30 }, 30 },
    { "PageDown", SB_PAGEDOWN, { 40, 10, 5 }, 15 },
    { "PageDownStopsAtTheEnd", SB_PAGEDOWN, { 40, 10, 25 }, 30 },
    { "PageUp", SB_PAGEUP, { 40, 10, 15 }, 5 },
    { "PageUpStopsAtTheTop", SB_PAGEUP, { 40, 10, 5 }, 0 },
    { "ThumbTrack", SB_THUMBTRACK, { 40, 10, 5 }, 12 },
    { "ThumbPosition", SB_THUMBPOSITION, { 40, 10, 5 }, 12 },
    { "Top", SB_TOP, { 40, 10, 5 }, 0 },
    { "Bottom", SB_BOTTOM, { 40, 10, 5 }, 30 },
    { "EndScrollMovesNothing", SB_ENDSCROLL, { 40, 10, 5 }, 5 },
    { "PastTheEndIsNotPulledBackByADownStep", SB_LINEDOWN, { 40, 10, 35 }, 35 },
    { "PastTheEndGoesUpOneStep", SB_LINEUP, { 40, 10, 35 }, 34 },
    { "NothingToScroll", SB_PAGEDOWN, { 5, 10, 0 }, 0 },
};

class ScrollTargetTest : public ::testing::TestWithParam<TTargetCase> {};

TEST_P(ScrollTargetTest, MovesThePositionWithinTheRange)
{
    const TTargetCase& c = GetParam();
    EXPECT_EQ(ScrollTarget(c.Code, c.Range, 1, 12), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollTargetTest, ::testing::ValuesIn(kTargetCases), CaseName());

// --- The bars of a window

struct TLayoutCase {
    std::string Name;
    bool Vertical;
    bool Horizontal;
    TScrollBarsLayout Expected;
};

// The area is 100 by 80 from (2, 2), and each bar is 17 thick. A vertical bar takes x 85..102 off
// the right, and a horizontal bar takes y 65..82 off the bottom. With both bars, each stops at the
// other and the 17 by 17 corner fills the gap.
const TLayoutCase kLayoutCases[] = {
    { "None", false, false, { { 2, 2, 102, 82 }, {}, {}, {} } },
    { "Vertical", true, false, { { 2, 2, 85, 82 }, { 85, 2, 102, 82 }, {}, {} } },
    { "Horizontal", false, true, { { 2, 2, 102, 65 }, {}, { 2, 65, 102, 82 }, {} } },
    { "BothWithTheCorner", true, true, { { 2, 2, 85, 65 }, { 85, 2, 102, 65 }, { 2, 65, 85, 82 }, { 85, 65, 102, 82 } } },
};

class ScrollBarsLayoutTest : public ::testing::TestWithParam<TLayoutCase> {};

TEST_P(ScrollBarsLayoutTest, BarsTakeTheirWidthFromTheClientArea)
{
    const TLayoutCase& c = GetParam();
    const TScrollBarsLayout layout = LayOutScrollBars({ 2, 2, 102, 82 }, c.Vertical, c.Horizontal, 17);
    EXPECT_EQ(layout.Client, c.Expected.Client);
    EXPECT_EQ(layout.Vertical, c.Expected.Vertical);
    EXPECT_EQ(layout.Horizontal, c.Expected.Horizontal);
    EXPECT_EQ(layout.Corner, c.Expected.Corner);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollBarsLayoutTest, ::testing::ValuesIn(kLayoutCases), CaseName());

TEST(ScrollBarsLayoutTest, AnAreaNarrowerThanABarLeavesAnEmptyClient)
{
    // A width of 10 and a height of 8 are both under the bar size of 17. The client comes out
    // empty, the vertical bar gets no height and the corner takes the whole area.
    const TScrollBarsLayout layout = LayOutScrollBars({ 0, 0, 10, 8 }, true, true, 17);
    EXPECT_TRUE(layout.Client.IsEmpty());
    EXPECT_EQ(layout.Vertical, Rect(0, 0, 10, 0));
    EXPECT_EQ(layout.Corner, Rect(0, 0, 10, 8));
}

// --- Painting

TEST(ScrollBarPaintTest, ArrowsTroughAndThumbInTheButtonColours)
{
    TSurface surface(17, 100);
    TCanvas canvas(&surface);
    // Range 20, page 10 and position 5 put the thumb at 33..66, as in HalfAPageInView. So y 25 is
    // trough and y 50 is thumb face.
    const TScrollBarGeometry bar({ 0, 0, 17, 100 }, true, { 20, 10, 5 });
    PaintScrollBar(canvas, bar, sbpNone, true);
    const auto count = [&](const TRect& r, TColor color) {
        Integer n = 0;
        for (Integer y = r.Top; y < r.Bottom; ++y)
            for (Integer x = r.Left; x < r.Right; ++x) n += surface.Pixel(x, y) == ColorToRGB(color) ? 1 : 0;
        return n;
    };
    EXPECT_GT(count(bar.BackArrow(), clBtnText), 4) << "the up arrow's glyph";
    EXPECT_GT(count(bar.ForwardArrow(), clBtnText), 4) << "the down arrow's glyph";
    EXPECT_EQ(surface.Pixel(8, 25), ColorToRGB(clScrollBar)) << "the trough above the thumb";
    EXPECT_EQ(surface.Pixel(8, 50), ColorToRGB(clBtnFace)) << "the thumb's face";

    // With sbpPageForward pressed, the trough below the thumb (y 70) takes the dark shadow colour.
    // The part above the thumb keeps the trough colour.
    PaintScrollBar(canvas, bar, sbpPageForward, true);
    EXPECT_EQ(surface.Pixel(8, 70), ColorToRGB(cl3DDkShadow)) << "the pressed part of the trough";
    EXPECT_EQ(surface.Pixel(8, 25), ColorToRGB(clScrollBar)) << "the other part";

    // Greyed arrows and no thumb: disabled, or nothing to scroll.
    for (const bool enabled : { false, true }) {
        // Disabled at range 20, or enabled with Total 5 under a page of 10: each must paint arrows
        // with no text-coloured glyph and a trough made wholly of clScrollBar, with no thumb.
        const TScrollBarGeometry still({ 0, 0, 17, 100 }, true, { enabled ? 5 : 20, 10, 0 });
        PaintScrollBar(canvas, still, sbpNone, enabled);
        EXPECT_EQ(count(still.BackArrow(), clBtnText), 0) << enabled;
        EXPECT_GT(count(still.BackArrow(), clBtnShadow), 4) << enabled;
        EXPECT_EQ(count(still.Trough(), clScrollBar), still.Trough().Width() * still.Trough().Height()) << enabled;
    }
}

} // namespace
