#include "platform/ui/Forms.h"

#include "ShownFormFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class ModalFormTest : public ShownFormFixture {
protected:
    // Runs Action once, Delay ms of clock after the modal loop started waiting.
    void After(Cardinal delay, std::function<void()> action)
    {
        FTimer = std::make_unique<TTimer>(nullptr);
        FTimer->SetInterval(delay);
        FTimer->SetOnTimer([this, action](TObject*) {
            FTimer->SetEnabled(false);
            action();
        });
    }

    std::unique_ptr<TTimer> FTimer;
};

TEST_F(ModalFormTest, AButtonClickedInsideTheLoopEndsItWithItsResult)
{
    FForm->Show();
    TForm dialog(nullptr);
    dialog.SetBounds(400, 100, 200, 100);
    auto* ok = new TButton(&dialog);
    ok->SetParent(&dialog);
    ok->SetBounds(10, 10, 75, 25);
    ok->ModalResult = mrOk;
    bool ownerEnabledDuringLoop = true;
    After(500, [&] {
        ownerEnabledDuringLoop = FForm->GetEnabled();
        ClickAt(*ok, { 5, 5 });
    });

    EXPECT_EQ(dialog.ShowModal(), mrOk);
    EXPECT_FALSE(ownerEnabledDuringLoop) << "the other forms are disabled while it shows";
    EXPECT_FALSE(dialog.GetVisible());
    EXPECT_TRUE(FForm->GetEnabled());
    EXPECT_EQ(Screen->ActiveForm(), FForm);
}

TEST_F(ModalFormTest, EscOnTheCancelButtonAndCloseBothAnswerCancel)
{
    TForm dialog(nullptr);
    auto* cancel = new TButton(&dialog);
    cancel->SetParent(&dialog);
    cancel->SetCancel(true);
    cancel->ModalResult = mrCancel;
    After(50, [] { InjectKeyDown(VK_ESCAPE); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);

    After(50, [&] { dialog.Close(); });
    EXPECT_EQ(dialog.ShowModal(), mrCancel);
}

TEST_F(ModalFormTest, OnCloseWithCaNoneKeepsTheFormOpen)
{
    TForm dialog(nullptr);
    Integer closes = 0;
    dialog.OnClose = [&closes](TObject*, TCloseAction& action) {
        if (++closes == 1) action = caNone;
    };
    // The first result is refused, the second one ends the loop.
    TTimer timer(nullptr);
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
    FForm->Show();
    TForm dialog(nullptr);
    EXPECT_THROW(dialog.ShowModal(), EInvalidOperation);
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
    After(10, [&] {
        during = Screen->GetCursor();
        dialog.SetModalResult(mrOk);
    });
    dialog.ShowModal();
    EXPECT_EQ(during, crDefault);
    EXPECT_EQ(Screen->GetCursor(), crHourGlass);
    Screen->SetCursor(crDefault);
}

} // namespace
