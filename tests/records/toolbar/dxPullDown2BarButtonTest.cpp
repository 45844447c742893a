/*
 * Tests the two-part pull-down button, whose arrow part calls OnPullDown in place of opening its
 * drop-down menu, while a press on its face, however long, is an ordinary click and starts no
 * timer. SetUp gives the button the bsDropDown style, a menu, the recording handler and a click
 * logger, then shows the form. ClickArrow clicks inside the arrow part. The second test checks
 * that a disabled drop-down opens nothing and that a missing handler opens the menu.
 */
#include "tests/records/toolbar/ToolbarFixture.h"

#include <gtest/gtest.h>

namespace {

class dxPullDown2BarButtonTest : public ToolbarFixture {
protected:
    void SetUp() override
    {
        ToolbarFixture::SetUp();
        FButton = AddItem<TdxPullDown2BarButton>(u"Widok");
        FButton->SetButtonStyle(bsDropDown);
        // The menu is created with the form as its owner, so the test never frees it.
        FButton->SetDropDownMenu(FMenu = new TPopupMenu(FForm));
        FButton->OnPullDown = PullDownRecorder();
        FButton->OnClick = [this](TObject*) { FLog.push_back("click"); };
        ShowForm();
    }

    void ClickArrow()
    {
        // The point sits 4 pixels in from the right edge, inside the arrow part; advancing the
        // clock first keeps this click from pairing with an earlier one into a double click.
        const TRect rect = RectOf(*FButton);
        AdvanceClock(1000);
        ClickAt(*FBar, { rect.Right - 4, rect.Top + 5 });
    }

    TdxPullDown2BarButton* FButton { nullptr };
    TPopupMenu* FMenu { nullptr };
    // Collects in Shown each menu popped up while the fixture lives, so a test can check whether
    // the menu opened.
    TScriptedPopupMenus FMenus;
};

TEST_F(dxPullDown2BarButtonTest, TheArrowPartHandsThePullDownToTheHandlerInPlaceOfTheMenu)
{
    ASSERT_TRUE(FButton->Links(0)->Control()->Is<TdxPullDown2BarButtonControl>());
    ClickArrow();
    ASSERT_EQ(PullDowns.size(), 1u);
    EXPECT_EQ(PullDowns[0].Sender, FButton);
    EXPECT_EQ(PullDowns[0].Text, u"Widok");
    EXPECT_EQ(PullDowns[0].Rect, ScreenRectOf(*FButton));
    // The handler replaced the menu rather than running as well as it.
    EXPECT_TRUE(FMenus.Shown.empty());
    EXPECT_EQ(FLog, (std::vector<std::string> { "pull-down" })) << "the arrow part is no click";

    // No timer: a long press on the face is an ordinary click.
    AdvanceClock(1000);
    Press(*FBar, { RectOf(*FButton).Left + 4, 10 });
    AdvanceClock(1000);
    Release(*FBar, { RectOf(*FButton).Left + 4, 10 });
    EXPECT_EQ(FLog, (std::vector<std::string> { "pull-down", "click" }));
    EXPECT_EQ(PullDownTimer(), nullptr);
}

TEST_F(dxPullDown2BarButtonTest, WhatTheArrowOpensWhenTheHandlerMayNotRun)
{
    struct TCase {
        const char* Name;
        bool DropDownEnabled;
        bool Handler;
        size_t Menus;
    };
    const TCase cases[] = {
        { "drop-down off: nothing at all", false, true, 0 },
        { "no handler: the menu", true, false, 1 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // PullDowns is never cleared, so the empty check below holds across both cases, including
        // the first, which has a handler.
        FMenus.Shown.clear();
        FButton->SetDropDownEnabled(c.DropDownEnabled);
        FButton->OnPullDown = c.Handler ? PullDownRecorder() : nullptr;
        ClickArrow();
        EXPECT_TRUE(PullDowns.empty());
        EXPECT_EQ(FMenus.Shown.size(), c.Menus);
    }
}

} // namespace
