/*
 * Checks where the strip lays out its tabs at paint time, which tab lies under a point, each tab's
 * rectangle, and how the strip scrolls. Strips come from the fixture's owner-drawn NewStrip, so
 * every tab width is a known number and each expected x follows from the margins stated before the
 * Strips instantiation. Each test calls Paint before it reads the layout, since the layout is
 * computed then. The scroll tests also check that ScrollRight and SetTabIndex move FirstIndex and
 * LastFullIndex before any repaint.
 */
#include "controls/tabs/QNTabs.h"

#include "tests/controls/tabs/TabSetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct LayoutCase {
    std::string Name;
    std::vector<Integer> Widths;
    Integer StripWidth;
    TTabStyle Style;
    bool AutoScroll;
    // How many tabs the paint lays out, counting one that only partly fits.
    Integer Visible;
    bool Arrows;
    // Index of the last tab that lies whole in the row; -1 when none does.
    Integer LastFull;
    // Left x of each laid-out slot, as SlotXs reads it.
    std::vector<Integer> Xs;
};

class TabSetLayoutTest : public TabSetFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TabSetLayoutTest, LaysTheTabsOutAtPaint)
{
    const LayoutCase& c = GetParam();
    // No tabs at first; SetWidths then adds the case's tabs to a strip that already has the case's
    // width.
    auto* strip = NewStrip({}, Rect(10, 10, 10 + c.StripWidth, 31));
    SetWidths(*strip, c.Widths);
    strip->SetStyle(c.Style);
    strip->SetAutoScroll(c.AutoScroll);
    Paint();
    EXPECT_EQ(strip->GetVisibleOnScreenTabs(), c.Visible);
    EXPECT_EQ(strip->ArrowsShown(), c.Arrows);
    EXPECT_EQ(strip->LastFullIndex(), c.LastFull);
    // In TooManyShowTheArrows the slots step by 50 from 16, so tab 2 ends at 156 and tab 3 at 206,
    // past the row's end at 173: four tabs are laid out and the last whole one is 2. In
    // SeparatorTakesTwoPixels the 2-wide tab moves the next one to 53 + 2 + 10 = 65.
    EXPECT_EQ(SlotXs(*strip), c.Xs);
}

// Enhanced tabs start at StartMargin + Margin (13) and step by width + 2 x Margin;
// standard ones start at 17 and step by width + 9; with arrows the row runs from
// Margin + 11 to Width - 12.
INSTANTIATE_TEST_SUITE_P(Strips, TabSetLayoutTest,
    ::testing::Values(LayoutCase { "ThreeFit", { 30, 30, 30 }, 185, tsEnhanced, true, 3, false, 2, { 13, 53, 93 } },
        LayoutCase { "TooManyShowTheArrows", { 40, 40, 40, 40, 40 }, 185, tsEnhanced, true, 4, true, 2,
            { 16, 66, 116, 166 } },
        LayoutCase { "WithoutAutoScrollNoArrows", { 40, 40, 40, 40, 40 }, 185, tsEnhanced, false, 4, false, 2,
            { 13, 63, 113, 163 } },
        LayoutCase { "StandardSteps", { 30, 30, 30 }, 185, tsStandard, true, 3, false, 2, { 17, 56, 95 } },
        LayoutCase { "EndingExactlyAtTheEdgeFits", { 30, 30 }, 93, tsEnhanced, true, 2, false, 1, { 13, 53 } },
        LayoutCase { "OnePixelShortDoesNot", { 30, 30 }, 92, tsEnhanced, true, 2, true, 0, { 16, 56 } },
        LayoutCase { "SeparatorTakesTwoPixels", { 30, 2, 30 }, 185, tsEnhanced, true, 3, false, 2, { 13, 53, 65 } },
        // A caption wider than any 16-bit coordinate ends the row; it does not wrap round.
        LayoutCase { "VeryWideTabEndsTheRow", { 40000, 30, 30 }, 185, tsEnhanced, true, 1, true, -1, { 16 } }),
    [](const auto& info) { return info.param.Name; });

// The strips are 30 high, so a selected tab 24 high and the others 20 high leave rows above and
// below them to probe.
class TabSetGeometryTest : public TabSetFixture {
protected:
    // Three tabs 30 wide at 13, 53, 93 of a strip 185 x 30.
    TQNTabSetExt* ThreeTabs(TQNTabPosition position, TTabStyle style = tsEnhanced)
    {
        auto* strip = NewStrip({ 30, 30, 30 }, Rect(10, 10, 195, 40));
        strip->SetTabPosition(position);
        strip->SetStyle(style);
        strip->SetSelTabHeight(24);
        strip->SetTabIndex(0);
        Paint();
        return strip;
    }
};

struct HitCase {
    std::string Name;
    TQNTabPosition Position;
    TTabStyle Style;
    TPoint Point;
    // -1 when no tab lies under the point.
    Integer Expected;
};

class TabAtPosTest : public TabSetGeometryTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(TabAtPosTest, FindsTheTabUnderAPoint)
{
    const HitCase& c = GetParam();
    auto* strip = ThreeTabs(c.Position, c.Style);
    // With Margin 5, x 8 = 13 - 5 still belongs to tab 0 and x 7 does not; x 48 lies in the gap
    // between tab 0, which ends at 43, and tab 1, which starts at 53, and counts for tab 0.
    // tsStandard has no such margins, so x 16 misses its tab at 17.
    EXPECT_EQ(strip->TabAtPos(c.Point), c.Expected) << c.Point.X << "," << c.Point.Y;
}

// Tab 0 is selected and 24 high, the others 20; the strip is 30 high.
INSTANTIATE_TEST_SUITE_P(Points, TabAtPosTest,
    ::testing::Values(HitCase { "OnATab", tpBottom, tsEnhanced, { 60, 5 }, 1 },
        HitCase { "InTheLeftMargin", tpBottom, tsEnhanced, { 8, 5 }, 0 },
        HitCase { "BeforeTheMargin", tpBottom, tsEnhanced, { 7, 5 }, -1 },
        HitCase { "SharedMarginGoesToTheFirst", tpBottom, tsEnhanced, { 48, 5 }, 0 },
        HitCase { "RightOfTheLastTab", tpBottom, tsEnhanced, { 129, 5 }, -1 },
        HitCase { "SelectedTabIsTaller", tpBottom, tsEnhanced, { 20, 23 }, 0 },
        HitCase { "UnselectedTabIsNot", tpBottom, tsEnhanced, { 60, 23 }, -1 },
        HitCase { "BelowTheRow", tpBottom, tsEnhanced, { 20, 26 }, -1 },
        HitCase { "AboveTheStrip", tpBottom, tsEnhanced, { 20, -1 }, -1 },
        HitCase { "TopStripBottomRow", tpTop, tsEnhanced, { 60, 15 }, 1 },
        HitCase { "TopStripAboveAnUnselectedTab", tpTop, tsEnhanced, { 60, 9 }, -1 },
        HitCase { "TopStripSelectedReachesHigher", tpTop, tsEnhanced, { 20, 7 }, 0 },
        HitCase { "StandardHasNoMargins", tpBottom, tsStandard, { 16, 5 }, -1 },
        HitCase { "StandardTabItself", tpBottom, tsStandard, { 17, 5 }, 0 }),
    [](const auto& info) { return info.param.Name; });

TEST_F(TabSetGeometryTest, TabRectanglesStandOnTheirEdge)
{
    auto* bottom = ThreeTabs(tpBottom);
    TRect r;
    bottom->GetTabRect(0, r);
    // On a bottom strip a rectangle starts at y 0 and runs down the tab's height: 24 for the
    // selected tab 0, 20 for tab 1.
    EXPECT_EQ(r, (TRect { 13, 0, 43, 24 }));
    bottom->GetTabRect(1, r);
    EXPECT_EQ(r, (TRect { 53, 0, 83, 20 }));
    // Index 3 is past the last tab, so the rectangle comes back empty.
    bottom->GetTabRect(3, r);
    EXPECT_EQ(r, TRect {});

    auto* top = ThreeTabs(tpTop);
    top->GetTabRect(0, r);
    // On a top strip the rectangles end at y 29 and rise from there, so the selected tab starts at
    // 6 and the others at 10.
    EXPECT_EQ(r, (TRect { 13, 6, 43, 29 }));
    top->GetTabRect(2, r);
    EXPECT_EQ(r, (TRect { 93, 10, 123, 29 }));
}

class TabSetScrollTest : public TabSetFixture {
protected:
    // Ten tabs 40 wide on a strip 185 wide: four laid out, three of them whole.
    TQNTabSetExt* TenTabs()
    {
        auto* strip = NewStrip({ 40, 40, 40, 40, 40, 40, 40, 40, 40, 40 });
        Paint();
        return strip;
    }
};

TEST_F(TabSetScrollTest, ArrowsScrollOneTabEachWay)
{
    auto* strip = TenTabs();
    ASSERT_TRUE(strip->ArrowsShown());
    // At FirstIndex 0 this does nothing.
    strip->ScrollLeft();
    EXPECT_EQ(strip->FirstIndex(), 0) << "nothing lies before the first";
    strip->ScrollRight();
    EXPECT_EQ(strip->FirstIndex(), 1);
    // After one scroll, tabs 1 to 4 lie at 16, 66, 116 and 166; tab 3 ends at 156, within 173, so
    // it is the last whole one, known before any repaint.
    EXPECT_EQ(strip->LastFullIndex(), 3);
    Paint();
    strip->ScrollLeft();
    EXPECT_EQ(strip->FirstIndex(), 0);
}

TEST_F(TabSetScrollTest, RightStopsWhenTheLastTabLiesWhole)
{
    auto* strip = TenTabs();
    // Twenty tries go far past the end; Paint between them lays the row out again before the next
    // ScrollRight.
    for (Integer i = 0; i < 20; ++i) {
        strip->ScrollRight();
        Paint();
    }
    // With tab 7 first, tab 9 ends at 16 + 100 + 40 = 156, within 173, so it lies whole and
    // scrolling stops there.
    EXPECT_EQ(strip->LastFullIndex(), 9);
    EXPECT_EQ(strip->FirstIndex(), 7);
}

TEST_F(TabSetScrollTest, SelectingATabOutOfViewScrollsToIt)
{
    auto* strip = TenTabs();
    strip->SetTabIndex(9);
    // From tab 9 back, each tab with width + Margin after 13, within Width - 4:
    // tabs 7 to 9 end at 148, one more would end at 193.
    EXPECT_EQ(strip->FirstIndex(), 7);
    strip->SetTabIndex(2);
    EXPECT_EQ(strip->FirstIndex(), 2) << "before the first shown: it becomes the first";
}

TEST_F(TabSetScrollTest, WideningTheStripShowsTheTabsThatNowFit)
{
    auto* strip = TenTabs();
    strip->SetTabIndex(9);
    Paint();
    // At 600 wide the ten tabs end at 13 + 9 x 50 + 40 = 503, so no arrows are needed.
    strip->SetWidth(600);
    Paint();
    EXPECT_EQ(strip->FirstIndex(), 0) << "all ten fit now";
    EXPECT_FALSE(strip->ArrowsShown());
    EXPECT_EQ(strip->GetVisibleOnScreenTabs(), 10);
}

TEST_F(TabSetScrollTest, AThousandTabsStayInThirtyTwoBits)
{
    auto* strip = NewStrip({});
    // A thousand tabs of 30000 pixels add up to about 30 million pixels, beyond 16 bits but within
    // 32.
    SetWidths(*strip, std::vector<Integer>(1000, 30000));
    Paint();
    strip->SetTabIndex(999);
    Paint();
    EXPECT_EQ(strip->FirstIndex(), 999);
    ASSERT_FALSE(strip->TabLayout().empty());
    // Scrolled to the last tab, the first slot's X must stay positive, and x 100 must hit tab 999,
    // which fills the row.
    EXPECT_GT(strip->TabLayout().front().X, 0);
    EXPECT_EQ(strip->TabAtPos({ 100, 5 }), 999);
}

} // namespace
