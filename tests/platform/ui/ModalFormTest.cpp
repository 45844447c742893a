/*
 * Tests TForm::ShowModal by driving each modal loop from inside with timers from ModalLoopFixture.
 * OnClose with caNone refuses a modal result, and nested modal forms each return their own result
 * and re-enable the outer form. A loop with nothing that could end it raises EInvalidOperation and
 * leaves no trace, and a visible form cannot go modal. The screen cursor is the arrow during the
 * loop and is restored afterwards.
 */
#include "platform/ui/Forms.h"

#include "ModalLoopFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ModalFormTest : public ModalLoopFixture {};

TEST_F(ModalFormTest, OnCloseWithCaNoneKeepsTheFormOpen)
{
    TForm dialog(nullptr);
    Integer closes = 0;
    dialog.OnClose = [&closes](TObject*, TCloseAction& action) {
        if (++closes == 1) action = caNone;
    };
    // The first result is refused, the second one ends the loop.
    TTimer timer(nullptr);
    // The timer fires every 20 ms. The first firing sets mrYes, which OnClose refuses, and closes
    // becomes 1. The second sets mrNo, which OnClose lets through, so ShowModal returns mrNo with
    // closes at 2.
    timer.SetInterval(20);
    timer.SetOnTimer([&](TObject*) { dialog.SetModalResult(closes == 0 ? mrYes : mrNo); });
    EXPECT_EQ(dialog.ShowModal(), mrNo);
    EXPECT_EQ(closes, 2);
}

TEST_F(ModalFormTest, NestedModalFormsEachGetTheirResult)
{
    TForm outer(nullptr), inner(nullptr);
    TModalResult innerResult = mrNone;
    outer.OnShow = [&](TObject*) {
        // Runs inside the outer loop, so the inner ShowModal nests within it.
        After(10, [&] {
            TTimer innerTimer(nullptr);
            innerTimer.SetInterval(10);
            innerTimer.SetOnTimer([&](TObject*) { inner.SetModalResult(mrRetry); });
            innerResult = inner.ShowModal();
            EXPECT_TRUE(outer.GetEnabled()) << "the outer form is enabled again after the inner one";
            outer.SetModalResult(mrAbort);
        });
    };
    EXPECT_EQ(outer.ShowModal(), mrAbort);
    EXPECT_EQ(innerResult, mrRetry);
}

TEST_F(ModalFormTest, ALoopWithNothingToWaitForRaisesInsteadOfHanging)
{
    // Only the shown main form exists and no timer or message could end the loop, so ShowModal
    // raises.
    FForm->Show();
    TForm dialog(nullptr);
    EXPECT_THROW(dialog.ShowModal(), EInvalidOperation);
    // The failed call leaves nothing behind: the dialog is hidden and not modal, and the main form
    // is enabled.
    EXPECT_FALSE(dialog.GetVisible());
    EXPECT_FALSE(dialog.IsModal());
    EXPECT_TRUE(FForm->GetEnabled());
}

TEST_F(ModalFormTest, AVisibleFormCannotBeShownModally)
{
    FForm->Show();
    EXPECT_THROW(FForm->ShowModal(), EInvalidOperation);
}

TEST_F(ModalFormTest, ScreenCursorIsTheArrowWhileAModalFormShows)
{
    TForm dialog(nullptr);
    Screen->SetCursor(crHourGlass);
    TCursor during = crNone;
    // Runs 10 ms into the loop, records the cursor at that moment, then ends the loop.
    After(10, [&] {
        during = Screen->GetCursor();
        dialog.SetModalResult(mrOk);
    });
    dialog.ShowModal();
    EXPECT_EQ(during, crDefault);
    EXPECT_EQ(Screen->GetCursor(), crHourGlass);
    // Resets the global cursor so later tests start from the default.
    Screen->SetCursor(crDefault);
}

} // namespace
