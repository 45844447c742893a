#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/BitBtn.h"

#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/graphics/Surface.h"
#include "platform/ui/Focus.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ScreenImage.h"

#include <gtest/gtest.h>

namespace {

class ButtonsTest : public ShownFormFixture {
protected:
    void Key(Word key)
    {
        InjectKeyDown(key);
        Application->ProcessMessages();
        InjectKeyUp(key);
        Application->ProcessMessages();
    }

    void CountClicks(TControl& control, const std::string& name)
    {
        control.OnClick = [this, name](TObject*) { FLog.push_back(name); };
    }
};

TEST_F(ButtonsTest, EnterReachesTheDefaultButtonAndEscTheCancelButton)
{
    auto* ok = Add<TButton>(Bounds(10, 10, 75, 25));
    auto* cancel = Add<TButton>(Bounds(100, 10, 75, 25));
    auto* check = Add<TCheckBox>(Bounds(10, 50, 100, 17));
    ok->SetDefault(true);
    cancel->SetCancel(true);
    CountClicks(*ok, "ok");
    CountClicks(*cancel, "cancel");
    FForm->SetActiveControl(check);
    FForm->Show();

    Key(VK_RETURN);
    Key(VK_ESCAPE);
    EXPECT_EQ(FLog, (std::vector<std::string> { "ok", "cancel" }));

    // A focused button takes Enter from the default one and looks like it.
    cancel->SetFocus();
    EXPECT_TRUE(cancel->IsActive());
    EXPECT_FALSE(ok->IsActive());
    EXPECT_EQ(ok->ButtonStyle(), BS_PUSHBUTTON);
    FLog.clear();
    Key(VK_RETURN);
    EXPECT_EQ(FLog, (std::vector<std::string> { "cancel" }));
}

TEST_F(ButtonsTest, ClickHandsModalResultToTheForm)
{
    auto* yes = Add<TButton>(Bounds(10, 10, 75, 25));
    yes->ModalResult = mrYes;
    FForm->Show();
    ClickAt(*yes, { 5, 5 });
    EXPECT_EQ(FForm->GetModalResult(), mrYes);
}

TEST_F(ButtonsTest, ButtonClicksOnReleaseInsideAndOnSpaceKeyUp)
{
    auto* button = Add<TButton>(Bounds(10, 10, 75, 25));
    CountClicks(*button, "click");
    FForm->Show();

    Press(*button, { 5, 5 });
    EXPECT_TRUE(button->Focused()) << "the press focuses the button";
    Release(*button, { 200, 5 });
    EXPECT_TRUE(FLog.empty()) << "released outside: no click";

    InjectKeyDown(VK_SPACE);
    Application->ProcessMessages();
    EXPECT_TRUE(FLog.empty()) << "space clicks on key up";
    InjectKeyUp(VK_SPACE);
    Application->ProcessMessages();
    button->Perform(BM_CLICK);
    EXPECT_EQ(FLog, (std::vector<std::string> { "click", "click" }));
}

TEST_F(ButtonsTest, CheckBoxCyclesItsStates)
{
    struct TCase {
        const char* Name;
        bool AllowGrayed;
        std::vector<TCheckBoxState> States;
    };
    const TCase cases[] = {
        { "two states", false, { cbChecked, cbUnchecked, cbChecked } },
        { "with grayed", true, { cbGrayed, cbChecked, cbUnchecked, cbGrayed } },
    };
    FForm->Show();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* box = Add<TCheckBox>(Bounds(10, 10, 100, 17));
        box->AllowGrayed = c.AllowGrayed;
        Integer clicks = 0;
        box->OnClick = [&clicks](TObject*) { ++clicks; };
        box->SetFocus();
        for (std::size_t i = 0; i < c.States.size(); ++i) {
            if (i % 2 == 0)
                ClickAt(*box, { 5, 5 });
            else
                Key(VK_SPACE);
            EXPECT_EQ(box->GetState(), c.States[i]) << "step " << i;
            EXPECT_EQ(box->Perform(BM_GETCHECK), static_cast<LRESULT>(c.States[i]));
        }
        EXPECT_EQ(clicks, static_cast<Integer>(c.States.size()));
        delete box;
    }
}

TEST_F(ButtonsTest, CheckBoxFiresOnClickForChangesInCodeButNotForBmSetCheck)
{
    auto* box = Add<TCheckBox>(Bounds(10, 10, 100, 17));
    Integer clicks = 0;
    box->OnClick = [&clicks](TObject*) { ++clicks; };
    box->SetChecked(true);
    box->SetChecked(true);
    EXPECT_EQ(clicks, 1) << "only a change clicks";
    box->Perform(BM_SETCHECK, BST_UNCHECKED);
    EXPECT_FALSE(box->GetChecked());
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, RadioButtonsAreExclusiveAndArrowKeysMoveTheChoice)
{
    auto* first = Add<TRadioButton>(Bounds(10, 10, 100, 17));
    auto* second = Add<TRadioButton>(Bounds(10, 30, 100, 17));
    auto* third = Add<TRadioButton>(Bounds(10, 50, 100, 17));
    auto* button = Add<TButton>(Bounds(10, 80, 75, 25));
    second->SetChecked(true);
    EXPECT_TRUE(second->GetTabStop());
    EXPECT_FALSE(first->GetTabStop()) << "only the checked button is a tab stop";
    FForm->SetActiveControl(button);
    FForm->Show();

    Key(VK_TAB);
    EXPECT_TRUE(second->Focused()) << "Tab enters the group at its checked button";
    Key(VK_DOWN);
    EXPECT_TRUE(third->Focused());
    EXPECT_TRUE(third->GetChecked());
    EXPECT_FALSE(second->GetChecked());
    Key(VK_UP);
    Key(VK_UP);
    EXPECT_TRUE(first->GetChecked());
    EXPECT_EQ(first->Perform(BM_GETCHECK), static_cast<LRESULT>(BST_CHECKED));
    EXPECT_FALSE(third->GetChecked());

    ClickAt(*third, { 5, 5 });
    EXPECT_TRUE(third->GetChecked());
    EXPECT_FALSE(first->GetChecked());
}

TEST_F(ButtonsTest, ACheckedBoxShowsAMarkOnTheScreen)
{
    auto* box = Add<TCheckBox>(Bounds(10, 10, 100, 17));
    box->SetCaption(u"Mark");
    FForm->SetBorderStyle(bsNone);
    FForm->Show();
    const auto darkPixelsInBox = [box] {
        auto screen = ComposeScreen();
        const TPoint origin = box->ClientToScreen({ 0, 2 });
        Integer dark = 0;
        for (Integer y = 2; y < 11; ++y)
            for (Integer x = 2; x < 11; ++x)
                if (screen->Pixel(origin.X + x, origin.Y + y) == ColorToRGB(clWindowText)) ++dark;
        return dark;
    };
    EXPECT_EQ(darkPixelsInBox(), 0);
    box->SetChecked(true);
    EXPECT_GT(darkPixelsInBox(), 10);
}

} // namespace

namespace {

// Programs click a form's default button by posting it a press and a release
// at (0, 0) with no keys, as on the platform.
template <typename T>
class PostedClickTest : public ShownFormFixture {};

using PostedClickButtons = ::testing::Types<TButton, TBitBtn>;
TYPED_TEST_SUITE(PostedClickTest, PostedClickButtons);

TYPED_TEST(PostedClickTest, APostedPressAndReleaseAtTheCornerClickTheButton)
{
    auto* button = this->template Add<TypeParam>(Bounds(10, 10, 75, 25));
    button->SetDefault(true);
    button->ModalResult = mrOk;
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    this->FForm->Show();
    PostMessage(button->GetHandle(), WM_LBUTTONDOWN, 0, 0);
    PostMessage(button->GetHandle(), WM_LBUTTONUP, 0, 0);
    Application->ProcessMessages();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(this->FForm->GetModalResult(), mrOk);
}

} // namespace

namespace {

// A radio button that decides on its reflected clicks, as a group's button does.
class TGuardedRadioButton : public TRadioButton {
public:
    explicit TGuardedRadioButton(TComponent* owner) : TRadioButton(owner) {}
    bool Allow { true };
    std::vector<Word> Codes;

protected:
    void WndProc(TMessage& message) override
    {
        if (message.Msg == CN_COMMAND) {
            Codes.push_back(HIWORD(message.WParam));
            if (!Allow) return;
        }
        TRadioButton::WndProc(message);
    }
};

} // namespace

TEST_F(ButtonsTest, ARadioButtonsClicksComeBackReflected)
{
    auto* radio = Add<TGuardedRadioButton>(Bounds(10, 10, 100, 17));
    Integer doubleClicks = 0;
    radio->OnDblClick = [&doubleClicks](TObject*) { ++doubleClicks; };
    FForm->Show();

    radio->Allow = false;
    ClickAt(*radio, { 5, 5 });
    EXPECT_FALSE(radio->GetChecked()) << "the click was not let through";
    EXPECT_EQ(radio->Codes, std::vector<Word> { BN_CLICKED });

    radio->Allow = true;
    radio->Codes.clear();
    ClickAt(*radio, { 5, 5 });
    ClickAt(*radio, { 5, 5 });
    EXPECT_TRUE(radio->GetChecked());
    // The first press follows the refused click at once: a double click, and its release a click.
    EXPECT_EQ(radio->Codes, (std::vector<Word> { BN_DOUBLECLICKED, BN_CLICKED, BN_CLICKED }));
    EXPECT_EQ(doubleClicks, 1);
}
