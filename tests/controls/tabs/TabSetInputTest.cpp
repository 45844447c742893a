/*
 * Drives a shown tab strip with injected mouse presses, moves and clock advances, then checks the
 * selection, scroll position, hot tab, hint and events that follow. Each strip comes from the
 * fixture's owner-drawn NewStrip, so tab edges follow from the width table, and Paint runs before
 * the first input so there is a layout for the presses to hit. The parameterised suite at the end
 * changes the tabs in code after that paint and presses before any repaint. It checks that the
 * press raises nothing, even inside the message loop, and that it selects only a tab that still
 * exists.
 */
#include "controls/tabs/QNTabs.h"

#include "tests/controls/tabs/TabSetFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Adds injected moves and a scrolled ten-tab strip to the fixture; TabSetPressAfterChangeTest
// reuses both through inheritance.
class TabSetInputTest : public TabSetFixture {
protected:
    void Move(const TControl& control, TPoint point, TShiftState shift = {})
    {
        // The point is converted to screen coordinates for the injected move, and ProcessMessages
        // lets the strip handle it before the test reads HotTab or Hint.
        InjectMouseMove(control.ClientToScreen(point), shift);
        Application->ProcessMessages();
    }

    // Ten tabs 40 wide: arrows shown, tabs at 16, 66, 116 and 166.
    TQNTabSetExt* TenTabs()
    {
        // Ten tabs stepping by 50 need far more than the 185-pixel strip, so arrows appear; Paint
        // lays them out before any click.
        auto* strip = NewStrip({ 40, 40, 40, 40, 40, 40, 40, 40, 40, 40 });
        Paint();
        return strip;
    }

    // x 180 lies past the row's end at Width - 12 = 173 of the 185-wide strip, so it is on the
    // right arrow and not on a tab.
    static constexpr TPoint kRightArrow { 180, 10 };
};

TEST_F(TabSetInputTest, APressSelectsTheTabUnderTheMouse)
{
    // The tabs lie at 13, 53 and 93, each 30 wide, so x 60 falls on tab 1, x 100 on the disabled
    // tab 2 and x 20 on tab 0.
    auto* strip = NewStrip({ 30, 30, 30 });
    std::vector<Integer> changes;
    strip->OnChange = [&changes](TObject*, Integer id) { changes.push_back(id); };
    strip->GetTabs()->TabObject(2)->SetEnabled(false);
    Paint();
    ClickAt(*strip, { 60, 5 });
    EXPECT_EQ(strip->CurrentPosition(), 1);
    ClickAt(*strip, { 100, 5 });
    EXPECT_EQ(strip->CurrentPosition(), 1) << "a disabled tab does nothing";
    ClickAt(*strip, { 60, 5 }, mbRight);
    ClickAt(*strip, { 20, 5 }, mbRight);
    EXPECT_EQ(strip->CurrentPosition(), 1) << "only the left button selects";
    // Only the one press that changed the selection reached OnChange; the ignored presses raised
    // nothing.
    EXPECT_EQ(changes, std::vector<Integer> { 1 });
}

TEST_F(TabSetInputTest, ATabThatSticksOutScrollsIntoView)
{
    auto* strip = TenTabs();
    // Tab 3 spans 166 to 206 and reaches past 173, so the click both selects it and scrolls the
    // row by one.
    ClickAt(*strip, { 170, 5 });
    EXPECT_EQ(strip->CurrentPosition(), 3);
    EXPECT_EQ(strip->FirstIndex(), 1) << "it reached past Width - 12";
}

TEST_F(TabSetInputTest, NewTabsAfterAClearOfAScrolledStripShowFromTheFirst)
{
    auto* strip = TenTabs();
    // Three scrolls leave FirstIndex at 3; after Clear and three new tabs, the first shown index
    // must fall back to 0 instead of pointing past them.
    for (Integer i = 0; i < 3; ++i) strip->ScrollRight();
    Paint();
    ASSERT_EQ(strip->FirstIndex(), 3);
    strip->GetTabs()->Clear();
    SetWidths(*strip, { 30, 30, 30 });
    Paint();
    EXPECT_EQ(strip->FirstIndex(), 0);
    EXPECT_EQ(strip->GetVisibleOnScreenTabs(), 3);
    ClickAt(*strip, { 60, 5 });
    EXPECT_EQ(strip->CurrentPosition(), 1);
}

TEST_F(TabSetInputTest, HoldingAnArrowRepeatsAfter200ThenEvery100Ms)
{
    auto* strip = TenTabs();
    // A press with no release: the first scroll happens at once, and the repeat timer driven by
    // AdvanceClock makes the rest.
    Press(*strip, kRightArrow);
    EXPECT_EQ(strip->FirstIndex(), 1) << "once at once";
    AdvanceClock(199);
    EXPECT_EQ(strip->FirstIndex(), 1);
    AdvanceClock(1);
    EXPECT_EQ(strip->FirstIndex(), 2);
    AdvanceClock(99);
    EXPECT_EQ(strip->FirstIndex(), 2);
    AdvanceClock(1);
    EXPECT_EQ(strip->FirstIndex(), 3);
    // 200 more milliseconds at the 100 ms step give two more scrolls, from 3 to 5.
    AdvanceClock(200);
    EXPECT_EQ(strip->FirstIndex(), 5);
    Release(*strip, kRightArrow);
    AdvanceClock(1000);
    EXPECT_EQ(strip->FirstIndex(), 5) << "the release stops the timer";
    // x 5 is on the left arrow, before the row starts at 16, so one press and release scrolls back
    // by one.
    Press(*strip, { 5, 10 });
    Release(*strip, { 5, 10 });
    EXPECT_EQ(strip->FirstIndex(), 4);
}

TEST_F(TabSetInputTest, ADoubleClickOnAnArrowDoesNotReachTheStrip)
{
    auto* strip = TenTabs();
    Integer doubleClicks = 0;
    strip->OnDblClick = [&doubleClicks](TObject*) { ++doubleClicks; };
    ClickAt(*strip, kRightArrow);
    ClickAt(*strip, kRightArrow);
    EXPECT_EQ(doubleClicks, 0);
    EXPECT_EQ(strip->FirstIndex(), 1) << "the second press of the double click is taken whole";
    // A second's gap keeps the next two clicks from pairing with the arrow clicks, so they make a
    // double click of their own on a tab, which OnDblClick does see.
    AdvanceClock(1000);
    ClickAt(*strip, { 80, 5 });
    ClickAt(*strip, { 80, 5 });
    EXPECT_EQ(doubleClicks, 1);
}

TEST_F(TabSetInputTest, HoverTracksTheHotTabAndShowsItsHint)
{
    auto* strip = NewStrip({ 30, 30, 30 });
    // The text after the bar becomes tab 0's second text, which hovering shows as the hint; tab 1
    // has none and shows its caption.
    strip->GetTabs()->SetStrings(0, u"T0|Pierwsza zakładka");
    strip->SetShowHint(true);
    Paint();
    Move(*strip, { 20, 5 });
    EXPECT_EQ(strip->HotTab(), 0);
    EXPECT_EQ(strip->Hint, u"Pierwsza zakładka");
    Move(*strip, { 60, 5 });
    EXPECT_EQ(strip->HotTab(), 1);
    EXPECT_EQ(strip->Hint, u"T1") << "no second text: the caption";
    Move(*strip, { 160, 5 });
    EXPECT_EQ(strip->HotTab(), -1) << "the empty part of the row";
    EXPECT_EQ(strip->Hint, u"") << "the strip's own hint";
    // The press lands on the empty part, so the button is still down when the mouse reaches tab 1.
    Press(*strip, { 160, 5 });
    Move(*strip, { 60, 5 });
    EXPECT_EQ(strip->HotTab(), -1) << "nothing is hot while the button is down";
    Release(*strip, { 60, 5 });
}

// A Hint the program sets on the strip is its own hint from then on, also after
// hovering over tabs.
TEST_F(TabSetInputTest, AHintSetInCodeSurvivesHovering)
{
    auto* strip = NewStrip({ 30, 30, 30 });
    strip->SetShowHint(true);
    Paint();
    // Set after the first paint and before any hover; leaving the tabs must bring this text back
    // instead of the last tab hint.
    strip->Hint = u"Zakładki";
    Move(*strip, { 20, 5 });
    EXPECT_EQ(strip->Hint, u"T0");
    Move(*strip, { 160, 5 });
    EXPECT_EQ(strip->Hint, u"Zakładki");
    Move(*strip, { 60, 5 });
    // Set while tab 1's caption was the hint, so the strip must treat it as its own hint and not
    // as the tab's.
    strip->Hint = u"Inne zakładki";
    Move(*strip, { 160, 5 });
    EXPECT_EQ(strip->Hint, u"Inne zakładki") << "set while a tab's hint was shown";
}

TEST_F(TabSetInputTest, AClickOnATabFiresOnClickOnce)
{
    auto* strip = NewStrip({ 30, 30, 30 });
    Integer clicks = 0;
    strip->OnClick = [&clicks](TObject*) { ++clicks; };
    Paint();
    ClickAt(*strip, { 60, 5 });
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(strip->CurrentPosition(), 1);
}

TEST_F(TabSetInputTest, HotTrackingRepaintsOnlyWhenItShows)
{
    auto* strip = NewStrip({ 30, 30, 30 });
    Integer paints = 0;
    // Counts repaints of tab 0 only; the fixture's strips are owner-drawn, so each tab's paint
    // goes through OnDrawTab.
    strip->OnDrawTab = [&paints](TObject*, TCanvas&, TRect, Integer index, bool) { paints += index == 0; };
    Paint();
    // Reset after the first paint, so only repaints caused by hovering are counted.
    paints = 0;
    Move(*strip, { 60, 5 });
    EXPECT_EQ(paints, 1) << "a new strip's hot caption is black, so hovering repaints";

    // With the hot text colour equal to the font colour and the unselected colour equal to the hot
    // one, a hot tab looks unchanged, so making tab 0 hot must draw nothing.
    strip->SetHotTextColor(strip->GetFont().GetColor());
    strip->SetUnselectedColor(strip->GetHotUnselectedColor());
    Paint();
    paints = 0;
    Move(*strip, { 20, 5 });
    EXPECT_EQ(paints, 0) << "a hot tab that looks like any other";
}

TEST_F(TabSetInputTest, LeavingTheStripForgetsTheHotTab)
{
    auto* strip = NewStrip({ 30, 30, 30 });
    Paint();
    Move(*strip, { 60, 5 });
    ASSERT_EQ(strip->HotTab(), 1);
    // A point on the form below the strip, which ends at y 31 of the form; moving there must reset
    // HotTab to -1.
    Move(*FForm, { 5, 150 });
    EXPECT_EQ(strip->HotTab(), -1);
}

} // namespace

namespace {

// Tabs changed in code after the last paint: a press reads the tabs as they are now.
struct TTabsChangedBeforePaint {
    const char* Name;
    // Applied after the first paint and before the press, so the layout from that paint still
    // shows the old tabs.
    std::function<void(TTabs&)> Change;
    TPoint Press;
    // The position the press must leave; -1 means only the bound in the test is checked.
    Integer Selected;
};

// After LastTabsDeleted one tab remains, so x 100, where tab 2 was laid out, hits nothing and the
// selection stays at 0; DeletedWhileUpdating leaves BeginUpdate open, and the test closes it at
// its end.
const TTabsChangedBeforePaint TabChangesBeforePaint[] = {
    { "LastTabsDeleted", [](TTabs& t) { t.Delete(2); t.Delete(1); }, { 100, 5 }, 0 },
    { "DeletedWhileUpdating", [](TTabs& t) { t.BeginUpdate(); t.Delete(2); t.Delete(1); }, { 100, 5 }, 0 },
    { "AllCleared", [](TTabs& t) { t.Clear(); }, { 20, 5 }, -1 },
    { "TabInsertedInFront", [](TTabs& t) { t.Insert(0, u"N"); }, { 20, 5 }, 0 },
};

class TabSetPressAfterChangeTest : public TabSetInputTest,
                                   public ::testing::WithParamInterface<TTabsChangedBeforePaint> {};

} // namespace

TEST_P(TabSetPressAfterChangeTest, APressBeforeTheRepaintHitsOnlyTabsThatExist)
{
    auto* strip = NewStrip({ 30, 30, 30 });
    strip->SetTabIndex(0);
    Paint();
    // Every tab measures 30 from here on, whatever index the change gives it.
    strip->OnMeasureTab = [](TObject*, Integer, Integer& width) { width = 30; };
    GetParam().Change(*strip->GetTabs());
    Integer loopErrors = 0;
    // Counts exceptions caught by the application's handler during the click, which
    // ASSERT_NO_THROW cannot see.
    Application->OnException = [&loopErrors](TObject*, const Exception&) { ++loopErrors; };
    ASSERT_NO_THROW(ClickAt(*strip, GetParam().Press));
    // Cleared before any expectation can fail, so the handler, which holds a reference to the
    // local counter, does not outlive it.
    Application->OnException = nullptr;
    EXPECT_EQ(loopErrors, 0);
    const Integer count = strip->GetTabs()->Count();
    // With no tabs left the bound is 1, so -1 or 0 passes; otherwise the position must name an
    // existing tab.
    EXPECT_LT(strip->CurrentPosition(), std::max(count, 1));
    if (GetParam().Selected >= 0) {
        EXPECT_EQ(strip->CurrentPosition(), GetParam().Selected);
    }
    // Only DeletedWhileUpdating leaves an update open; this ends it before teardown.
    if (strip->GetTabs()->Updating()) strip->GetTabs()->EndUpdate();
}

INSTANTIATE_TEST_SUITE_P(Changes, TabSetPressAfterChangeTest, ::testing::ValuesIn(TabChangesBeforePaint),
    [](const ::testing::TestParamInfo<TTabsChangedBeforePaint>& info) { return std::string(info.param.Name); });
