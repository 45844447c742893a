/*
 * Tests TPageControl. Its sheets are TTabSheet objects owned by the form and joined to the control
 * through SetPageControl. OnChanging logs the index it is leaving and answers with FAllow;
 * OnChange logs the index reached. Pages turned from code (SetActivePage, SetActivePageIndex,
 * ShowControl) fire neither event. Clicks and keys fire OnChanging first, and OnChange only when
 * allowed. Keyboard tests first put the focus inside the control, on its tab row or on a sheet's
 * control.
 */
#include "tests/platform/stdctrls/PageKeyCases.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"
#include "platform/stdctrls/PageControls.h"
#include "platform/ui/Focus.h"
#include "platform/ui/WindowSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A page control with the sheets "First", "Second", "Third" on a shown form;
// OnChanging and OnChange are logged and OnChanging answers Allow.
class PageControlTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FPages = Add<TPageControl>(Rect(10, 10, 250, 170));
        for (const char16_t* caption : { u"First", u"Second", u"Third" }) AddSheet(caption);
        // OnChanging runs before the switch, so GetActivePageIndex still gives the page being
        // left.
        FPages->OnChanging = [this](TObject*, bool& allow) {
            FLog.push_back("changing from " + std::to_string(FPages->GetActivePageIndex()));
            allow = FAllow;
        };
        FPages->OnChange = [this](TObject*) { FLog.push_back("change to " + std::to_string(FPages->GetActivePageIndex())); };
        FForm->Show();
        Application->ProcessMessages();
    }

    TTabSheet* AddSheet(const String& caption)
    {
        // The form owns the sheet, and SetPageControl makes it a page of FPages.
        auto* sheet = new TTabSheet(FForm);
        sheet->SetCaption(caption);
        sheet->SetPageControl(FPages);
        return sheet;
    }

    TTabSheet* Sheet(Integer index) const { return FPages->Pages(index); }

    void ClickTab(Integer tabIndex)
    {
        // Clicks the middle of the tab; a tab at (2,0)-(60,20) is clicked at (31,10).
        const TRect tab = FPages->TabRect(tabIndex);
        ClickAt(*FPages, { (tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2 });
    }

    void PressCtrlTab(TShiftState shift = { ssCtrl })
    {
        // Messages are processed after both the down and the up, so each reaches the control in
        // order.
        InjectKeyDown(VK_TAB, shift);
        Application->ProcessMessages();
        InjectKeyUp(VK_TAB, shift);
        Application->ProcessMessages();
        // Clears the injected modifiers so Ctrl or Shift does not stay held for later keys.
        SetModifierKeys({});
    }

    // A focusable control on the sheet at Index, with the focus.
    TMessageLog* FocusOnSheet(Integer index)
    {
        auto* edit = Add<TMessageLog>(Rect(5, 5, 60, 25), Sheet(index));
        edit->SetTabStop(true);
        edit->SetFocus();
        return edit;
    }

    void ExpectOnlyVisible(Integer index) const
    {
        for (Integer i = 0; i < FPages->PageCount(); ++i)
            EXPECT_EQ(Sheet(i)->GetVisible(), i == index) << "sheet " << i;
    }

    TPageControl* FPages { nullptr };
    bool FAllow { true };
};

TEST_F(PageControlTest, TheFirstSheetIsShownAndTheOthersWait)
{
    ASSERT_EQ(FPages->PageCount(), 3);
    EXPECT_EQ(FPages->GetActivePage(), Sheet(0));
    ExpectOnlyVisible(0);
    for (Integer i = 0; i < 3; ++i) {
        EXPECT_EQ(Sheet(i)->GetPageControl(), FPages);
        EXPECT_EQ(Sheet(i)->GetPageIndex(), i);
        // Every sheet fills the display area, whether shown or not.
        EXPECT_EQ(Sheet(i)->GetBoundsRect(), FPages->DisplayRect());
    }
    // Pages() throws on indexes past either end.
    EXPECT_THROW(FPages->Pages(3), EListError);
    EXPECT_THROW(FPages->Pages(-1), EListError);
}

TEST_F(PageControlTest, PagesTurnedFromCodeFireNoEvents)
{
    FPages->SetActivePage(Sheet(2));
    ExpectOnlyVisible(2);
    FPages->SetActivePageIndex(1);
    EXPECT_EQ(FPages->GetActivePage(), Sheet(1));
    FPages->ShowControl(Sheet(0));
    EXPECT_EQ(FPages->GetActivePageIndex(), 0);
    EXPECT_TRUE(FLog.empty());

    // A sheet that belongs to no control, and the form itself, are not sheets of FPages, so both
    // calls leave index 0.
    TTabSheet stranger(nullptr);
    FPages->SetActivePage(&stranger);
    FPages->ShowControl(FForm);
    EXPECT_EQ(FPages->GetActivePageIndex(), 0) << "what is not a sheet of this control is ignored";

    // Index 7 leaves no active page; ExpectOnlyVisible(-1) then requires every sheet hidden.
    FPages->SetActivePageIndex(7);
    EXPECT_EQ(FPages->GetActivePage(), nullptr) << "an index out of range leaves no page";
    ExpectOnlyVisible(-1);
}

TEST_F(PageControlTest, ClickingATabSelectsItAfterAsking)
{
    ClickTab(2);
    EXPECT_EQ(FPages->GetActivePage(), Sheet(2));
    ExpectOnlyVisible(2);
    EXPECT_EQ(FLog, (std::vector<std::string> { "changing from 0", "change to 2" }));
    FLog.clear();
    ClickTab(2);
    // Clicking the tab already active does not ask OnChanging.
    EXPECT_TRUE(FLog.empty()) << "the active tab is not asked again";
}

TEST_F(PageControlTest, OnChangingCanRefuse)
{
    // With FAllow false, the click and Ctrl+Tab each ask once, and neither produces a "change to"
    // entry.
    FAllow = false;
    FocusOnSheet(0);
    ClickTab(1);
    PressCtrlTab();
    EXPECT_EQ(FPages->GetActivePage(), Sheet(0));
    ExpectOnlyVisible(0);
    EXPECT_EQ(FLog, (std::vector<std::string> { "changing from 0", "changing from 0" })) << "asked, never changed";
}

TEST_F(PageControlTest, CtrlTabTurnsThePagesRoundAndPassesHiddenTabsBy)
{
    FocusOnSheet(0);
    // With sheet 1's tab hidden, Ctrl+Tab goes 0 to 2, wraps to 0, and Ctrl+Shift+Tab goes back to
    // 2.
    Sheet(1)->SetTabVisible(false);
    PressCtrlTab();
    EXPECT_EQ(FPages->GetActivePageIndex(), 2);
    PressCtrlTab();
    EXPECT_EQ(FPages->GetActivePageIndex(), 0) << "it goes round";
    PressCtrlTab({ ssCtrl, ssShift });
    EXPECT_EQ(FPages->GetActivePageIndex(), 2) << "Shift turns backwards";
    EXPECT_EQ(FLog, (std::vector<std::string> { "changing from 0", "change to 2", "changing from 2", "change to 0",
                        "changing from 0", "change to 2" }));
}

TEST_F(PageControlTest, TheKeyboardTurnsThePagesAsAClickWould)
{
    // Each case starts on page 0 with the focus on the tab row or on a sheet's control. The events
    // are checked only when the expected page is not 0; cases expecting 0 check only the index.
    for (const TPageKeyCase& c : kPageKeyCases) {
        SCOPED_TRACE(c.Name);
        FPages->SetActivePageIndex(0);
        if (c.OnTheTabRow)
            FPages->SetFocus();
        else
            FocusOnSheet(0);
        FLog.clear();
        PressKey(c.Key, c.Shift);
        EXPECT_EQ(FPages->GetActivePageIndex(), c.Page);
        if (c.Page != 0) {
            EXPECT_EQ(FLog, (std::vector<std::string> { "changing from 0", "change to " + std::to_string(c.Page) }));
        }
    }
}

TEST_F(PageControlTest, ClickingATabFocusesTheControl)
{
    FocusOnSheet(0);
    ClickTab(0);
    // Clicking even the active tab moves the focus to the control.
    EXPECT_TRUE(FPages->Focused()) << "the active tab too";
    FocusOnSheet(0);
    ClickTab(2);
    EXPECT_TRUE(FPages->Focused());
    PressKey(VK_LEFT, {});
    // Tab 2 was clicked last, so Left moves to 1.
    EXPECT_EQ(FPages->GetActivePageIndex(), 1) << "the arrows go on from the tab clicked";
}

TEST_F(PageControlTest, CtrlTabOutsideThePageControlLeavesItAlone)
{
    // With the focus on a control outside FPages, Ctrl+Tab must neither turn a page nor ask.
    auto* other = Add<TMessageLog>(Rect(260, 10, 290, 30));
    other->SetTabStop(true);
    other->SetFocus();
    PressCtrlTab();
    EXPECT_EQ(FPages->GetActivePageIndex(), 0);
    EXPECT_TRUE(FLog.empty());
}

TEST_F(PageControlTest, CtrlTabAndCtrlPgDnTurnThePageControlNearestTheFocus)
{
    // An inner page control with three sheets sits on the outer control's first sheet, and the
    // focus starts on a control of its first sheet.
    auto* inner = Add<TPageControl>(Rect(0, 0, 200, 120), Sheet(0));
    for (Integer i = 0; i < 3; ++i) (new TTabSheet(FForm))->SetPageControl(inner);
    auto* edit = Add<TMessageLog>(Rect(5, 5, 60, 25), inner->Pages(0));
    edit->SetTabStop(true);
    edit->SetFocus();
    PressCtrlTab();
    EXPECT_EQ(inner->GetActivePageIndex(), 1);
    inner->Pages(1)->SetFocus();
    // With the focus on the inner sheet itself, Ctrl+PgDn turns the inner control to 2 and leaves
    // the outer one on page 0.
    PressKey(VK_NEXT, { ssCtrl });
    EXPECT_EQ(inner->GetActivePageIndex(), 2);
    EXPECT_EQ(FPages->GetActivePageIndex(), 0);
}

TEST_F(PageControlTest, AFocusOnATurnedPageStaysWithTheControl)
{
    TMessageLog* edit = FocusOnSheet(0);
    // The focused control's sheet is turned away from code, and the focus moves to the page
    // control itself.
    FPages->SetActivePageIndex(1);
    EXPECT_FALSE(edit->Focused());
    EXPECT_TRUE(FPages->Focused());
}

TEST_F(PageControlTest, TabIndexCountsOnlyTheTabsShown)
{
    // A hidden tab gets tab index -1, and the shown tabs are numbered 0 and 1 among themselves.
    Sheet(0)->SetTabVisible(false);
    EXPECT_EQ(Sheet(0)->GetTabIndex(), -1);
    EXPECT_EQ(Sheet(1)->GetTabIndex(), 0);
    EXPECT_EQ(Sheet(2)->GetTabIndex(), 1);
    EXPECT_EQ(FPages->GetActivePage(), Sheet(0)) << "a sheet without a tab can stay active";
    // ClickTab takes a tab index, so tab 1 is now the third sheet.
    ClickTab(1);
    EXPECT_EQ(FPages->GetActivePage(), Sheet(2));
    // Only two tabs show, so tab index 2 has an empty rect.
    EXPECT_TRUE(FPages->TabRect(2).IsEmpty());
    EXPECT_EQ(FPages->IndexOfTabAt(FPages->ClientWidth() - 3, 10), -1) << "right of the last tab";
    EXPECT_EQ(FPages->IndexOfTabAt(50, 80), -1) << "on the page";
}

TEST_F(PageControlTest, PageIndexReordersTheSheets)
{
    TTabSheet* third = Sheet(2);
    // Moving the third sheet to 0 shifts the others up. Index 99 is past the end, so the sheet
    // goes last. The active sheet stays "First" through both moves.
    third->SetPageIndex(0);
    EXPECT_EQ(Sheet(0), third);
    EXPECT_EQ(Sheet(1)->GetCaption(), u"First");
    third->SetPageIndex(99);
    EXPECT_EQ(Sheet(2), third) << "out of range: to the end";
    EXPECT_EQ(FPages->GetActivePage()->GetCaption(), u"First") << "the active sheet is kept";
}

TEST_F(PageControlTest, TheNextSheetTakesOverFromOneThatLeaves)
{
    TTabSheet* first = Sheet(0);
    // A detached sheet reports no control and index -1, and the next sheet becomes active.
    first->SetPageControl(nullptr);
    EXPECT_EQ(FPages->PageCount(), 2);
    EXPECT_EQ(first->GetPageControl(), nullptr);
    EXPECT_EQ(first->GetPageIndex(), -1);
    EXPECT_EQ(FPages->GetActivePage()->GetCaption(), u"Second");
    delete FPages->GetActivePage();
    // Deleting the active "Second" sheet makes "Third" active. Deleting that last sheet leaves no
    // pages and no active page.
    EXPECT_EQ(FPages->GetActivePage()->GetCaption(), u"Third");
    delete Sheet(0);
    EXPECT_EQ(FPages->PageCount(), 0);
    EXPECT_EQ(FPages->GetActivePage(), nullptr);
    // The detached sheet is no longer in the control, so the test frees it itself.
    delete first;
}

TEST_F(PageControlTest, FreeingTheControlFreesItsSheets)
{
    TTabSheet* sheet = Sheet(1);
    Add<TMessageLog>(Rect(5, 5, 60, 25), sheet);
    // Freeing the control also frees its sheets and the control on sheet 1. The form ends with no
    // controls because FPages was its only one.
    delete FPages;
    EXPECT_EQ(FForm->ControlCount(), 0);
}

TEST_F(PageControlTest, TheTabRowIsPaintedAboveTheActivePage)
{
    Sheet(0)->SetColor(clAqua);
    FPages->SetColor(clLime);
    Sheet(0)->Invalidate();
    // Both are invalidated and messages processed, so the pixels read below come from a fresh
    // paint.
    FPages->Invalidate();
    Application->ProcessMessages();
    const TSurface* surface = ClientSurface(FPages->GetHandle());
    ASSERT_NE(surface, nullptr);
    const TRect active = FPages->TabRect(0);
    const TRect other = FPages->TabRect(1);
    EXPECT_EQ(active.Top, 0) << "the active tab stands higher";
    EXPECT_GT(other.Top, 0);
    // The active tab's top edge at y 0 and the middle of the next tab's top edge must both use the
    // highlight colour.
    EXPECT_EQ(surface->Pixel(active.Left + 3, active.Top), ColorToRGB(clBtnHighlight)) << "the tab's top edge";
    EXPECT_EQ(surface->Pixel(other.Left - 1 + other.Width() / 2, other.Top), ColorToRGB(clBtnHighlight));
    bool captionDrawn = false;
    // Scans inside the active tab's edges for any text-coloured pixel, showing that the caption
    // was drawn.
    for (Integer x = active.Left + 2; x < active.Right - 2; ++x)
        for (Integer y = active.Top + 2; y < active.Bottom - 1; ++y)
            captionDrawn = captionDrawn || surface->Pixel(x, y) == ColorToRGB(clBtnText);
    EXPECT_TRUE(captionDrawn) << "the caption is written on the tab";
    EXPECT_EQ(ClientSurface(Sheet(0)->GetHandle())->Pixel(20, 20), ColorToRGB(clAqua)) << "the sheet below the row";
}

} // namespace
