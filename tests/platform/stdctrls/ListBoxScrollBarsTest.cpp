/*
 * Drives an owner-drawn list box's scroll bars on a shown form, checking client size, TopIndex and
 * the thumb's screen position after clicks, drags, wheel notches and keys. SetUp builds a 120 x
 * 100 list with 16-pixel rows and counts OnClick. Each test fills its own items with Fill. Most
 * tests then process messages so the bars are on screen before they are located. One parameterised
 * test runs a table of item and column counts against the client size.
 */
#include "platform/stdctrls/CustomListBox.h"

#include "tests/platform/stdctrls/ScrollBarsOnScreen.h"
#include "tests/platform/ui/CaseName.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include "platform/ui/Timers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A list box of 116 x 96 client pixels with items 16 pixels high: six rows.
class ListBoxScrollBarsTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FList = Add<TListBox>(Bounds(10, 10, 120, 100));
        FList->SetStyle(lbOwnerDrawFixed);
        FList->SetItemHeight(16);
        FList->OnClick = [this](TObject*) { ++FClicks; };
        FForm->Show();
        // Lets the form show and paint before a test begins.
        Application->ProcessMessages();
    }

    void Fill(Integer count)
    {
        // Clearing first lets Fill be called again, as Fill(0) does to empty the list. Each text
        // is widened from std::string one character at a time.
        FList->Items().Clear();
        for (Integer i = 0; i < count; ++i) {
            const std::string text = "Item " + std::to_string(i);
            FList->Items().Add(String(text.begin(), text.end()));
        }
    }

    // The vertical bar's rectangle in screen coordinates; the click points are taken from it.
    TRect Bar() const { return VerticalBarOnScreen(*FList); }

    TListBox* FList { nullptr };
    // Counts OnClick events, so a test can show that scrolling fires none.
    Integer FClicks { 0 };
};

// One case: the item and column counts to set, and the client size expected. That size is 116 x 96
// while neither bar shows, 99 wide beside the vertical bar, and 79 high above the horizontal one.
struct TFitCase {
    std::string Name;
    Integer Items;
    Integer Columns;
    Integer ClientWidth;
    Integer ClientHeight;
};

// Columns of 40 pixels, two whole ones in 116: twelve items fit in them.
const TFitCase kFitCases[] = {
    { "Empty", 0, 0, 116, 96 },
    { "SixRowsFit", 6, 0, 116, 96 },
    { "SevenNeedTheVerticalBar", 7, 0, 99, 96 },
    { "ManyItems", 500, 0, 99, 96 },
    { "TwelveFitInTwoColumns", 12, 3, 116, 96 },
    { "ThirteenNeedTheHorizontalBar", 13, 3, 116, 79 },
};

class ListBoxScrollBarFitTest : public ListBoxScrollBarsTest, public ::testing::WithParamInterface<TFitCase> {};

TEST_P(ListBoxScrollBarFitTest, ABarShowsOnlyWhileTheItemsDoNotFit)
{
    const TFitCase& c = GetParam();
    FList->SetColumns(c.Columns);
    Fill(c.Items);
    // The bars follow the item count as soon as Fill returns. The repeated checks after
    // ProcessMessages show that painting changes nothing.
    EXPECT_EQ(FList->ClientWidth(), c.ClientWidth) << "at once, before a paint";
    EXPECT_EQ(FList->ClientHeight(), c.ClientHeight);
    Application->ProcessMessages();
    EXPECT_EQ(FList->ClientWidth(), c.ClientWidth);
    EXPECT_EQ(FList->ClientHeight(), c.ClientHeight);

    Fill(0);
    EXPECT_EQ(FList->ClientWidth(), 116) << "the bar goes with the items";
    EXPECT_EQ(FList->ClientHeight(), 96);
}

INSTANTIATE_TEST_SUITE_P(Cases, ListBoxScrollBarFitTest, ::testing::ValuesIn(kFitCases), CaseName());

TEST_F(ListBoxScrollBarsTest, ArrowsPagesAndTheThumbMoveTopIndex)
{
    Fill(20);
    Application->ProcessMessages();
    const TRect bar = Bar();
    // 5 pixels above the bar's bottom edge, on the down arrow.
    const TPoint down { CentreOf(bar).X, bar.Bottom - 5 };
    ClickOnScreen(down);
    EXPECT_EQ(FList->GetTopIndex(), 1) << "an item";
    // Holding the arrow for 300 ms on the test clock scrolls three more items, from 1 to 4.
    PressAt(down);
    AdvanceClock(300);
    ReleaseAt(down);
    EXPECT_EQ(FList->GetTopIndex(), 4) << "repeated while held";

    // In the track just below the up arrow. A page of six back from 4 would be -2, so TopIndex
    // stops at 0.
    ClickOnScreen({ CentreOf(bar).X, bar.Top + TWindowScrollBars::Size() + 2 });
    EXPECT_EQ(FList->GetTopIndex(), 0) << "a page back, no further than the first";
    ClickOnScreen({ CentreOf(bar).X, bar.Bottom - TWindowScrollBars::Size() - 2 });
    EXPECT_EQ(FList->GetTopIndex(), 6) << "a page of six";

    // The thumb is grabbed 2 pixels below its top and dragged 50 pixels past the bar's end.
    // TopIndex follows during the drag and stops at 20 items less 6 rows, 14.
    const TPoint grip { CentreOf(bar).X, TScreenPixels().ThumbTop(bar) + 2 };
    PressAt(grip);
    MoveTo({ grip.X, bar.Bottom + 50 });
    EXPECT_EQ(FList->GetTopIndex(), 14) << "the last page";
    ReleaseAt({ grip.X, bar.Bottom + 50 });
    EXPECT_EQ(FList->GetTopIndex(), 14);
    EXPECT_EQ(FList->GetItemIndex(), -1) << "scrolling selects nothing";
    EXPECT_EQ(FClicks, 0);
}

TEST_F(ListBoxScrollBarsTest, TheWheelScrollsThreeItemsANotch)
{
    Fill(20);
    FList->SetFocus();
    // One notch of -WHEEL_DELTA scrolls down three items; +WHEEL_DELTA scrolls them back.
    InjectMouseWheel(-WHEEL_DELTA, FList->ClientToScreen({ 20, 20 }));
    Application->ProcessMessages();
    EXPECT_EQ(FList->GetTopIndex(), 3);
    InjectMouseWheel(WHEEL_DELTA, FList->ClientToScreen({ 20, 20 }));
    Application->ProcessMessages();
    EXPECT_EQ(FList->GetTopIndex(), 0);
}

TEST_F(ListBoxScrollBarsTest, TheSelectedItemStaysInViewAndTheThumbShowsWhere)
{
    Fill(20);
    FList->SetFocus();
    Application->ProcessMessages();
    const TRect bar = Bar();
    // The thumb's position at TopIndex 0. Home must bring the thumb back to exactly this pixel.
    const Integer atTop = TScreenPixels().ThumbTop(bar);
    ASSERT_GT(atTop, 0);
    // End selects item 19 and brings it in as the last of six rows: 19 - 6 + 1 = 14.
    PressKey(VK_END);
    EXPECT_EQ(FList->GetItemIndex(), 19);
    EXPECT_EQ(FList->GetTopIndex(), 14);
    const TScreenPixels pixels;
    EXPECT_GT(pixels.ThumbTop(bar), atTop + 30) << "the thumb at the bottom";
    EXPECT_TRUE(WriteScreenForViewing("list-box-scroll-bar.png"));
    PressKey(VK_HOME);
    EXPECT_EQ(FList->GetTopIndex(), 0);
    EXPECT_EQ(TScreenPixels().ThumbTop(bar), atTop);
}

TEST_F(ListBoxScrollBarsTest, ColumnsScrollByTheHorizontalBar)
{
    // Three columns of 40 pixels with twenty items, so the horizontal bar shows and each column
    // holds four rows.
    FList->SetColumns(3);
    Fill(20);
    Application->ProcessMessages();
    const TRect bar = HorizontalBarOnScreen(*FList);
    ClickOnScreen({ bar.Right - 5, CentreOf(bar).Y });
    EXPECT_EQ(FList->GetTopIndex(), 4) << "a column of four";
    // Just left of the right arrow, a page of two whole columns (eight items) moves from 4 to 12.
    // The left arrow then goes back one column, to 8.
    ClickOnScreen({ bar.Right - TWindowScrollBars::Size() - 2, CentreOf(bar).Y });
    EXPECT_EQ(FList->GetTopIndex(), 12) << "a page of two columns";
    ClickOnScreen({ bar.Left + 5, CentreOf(bar).Y });
    EXPECT_EQ(FList->GetTopIndex(), 8);
}

} // namespace
