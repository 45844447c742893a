#include "platform/stdctrls/Buttons.h"

#include "tests/platform/ui/ModalLoopFixture.h"

#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

namespace {

class ButtonModalResultTest : public ModalLoopFixture {};

TEST_F(ButtonModalResultTest, AButtonClickedInsideTheLoopEndsItWithItsResult)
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

TEST_F(ButtonModalResultTest, EscOnTheCancelButtonAndCloseBothAnswerCancel)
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

} // namespace
