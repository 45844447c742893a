#include "platform/stdctrls/Buttons.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/stdctrls/Panels.h"

#include "tests/platform/ui/ShownFormFixture.h"

#include "platform/graphics/Surface.h"
#include "platform/ui/Focus.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/ScreenImage.h"

#include "tests/platform/ui/TestOutput.h"

#include <gtest/gtest.h>

#include <functional>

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

namespace {

// A bare "BUTTON" window of one kind, logging the clicks that come back to it.
class TButtonWindow : public TButtonControl {
public:
    TButtonWindow(TComponent* owner, Cardinal kind) : TButtonControl(owner), FKind(kind) {}
    std::vector<Word> Codes;
    using TButtonControl::SetClicksDisabled;

protected:
    void CreateParams(TCreateParams& params) override
    {
        TButtonControl::CreateParams(params);
        params.Style |= FKind;
    }
    void WndProc(TMessage& message) override
    {
        if (message.Msg == CN_COMMAND) Codes.push_back(HIWORD(message.WParam));
        TButtonControl::WndProc(message);
    }

private:
    Cardinal FKind;
};

struct TKindCase {
    const char* Name;
    Cardinal Kind;
    // BM_GETCHECK after one click and after a second.
    LRESULT AfterFirst, AfterSecond;
};

const TKindCase kKindCases[] = {
    { "radio: the owner decides", BS_RADIOBUTTON, BST_UNCHECKED, BST_UNCHECKED },
    { "auto radio checks itself", BS_AUTORADIOBUTTON, BST_CHECKED, BST_CHECKED },
    { "check box: the owner decides", BS_CHECKBOX, BST_UNCHECKED, BST_UNCHECKED },
    { "auto check box toggles", BS_AUTOCHECKBOX, BST_CHECKED, BST_UNCHECKED },
    { "auto three states", BS_AUTO3STATE, BST_CHECKED, BST_INDETERMINATE },
    { "push button has no check", BS_PUSHBUTTON, 0, 0 },
};

} // namespace

TEST_F(ButtonsTest, TheWindowsKindDecidesWhatAClickDoesToItsCheck)
{
    FForm->Show();
    for (const TKindCase& c : kKindCases) {
        SCOPED_TRACE(c.Name);
        auto* button = new TButtonWindow(FForm, c.Kind);
        button->SetBounds(10, 10, 100, 17);
        button->SetParent(FForm);
        Integer clicks = 0;
        button->OnClick = [&clicks](TObject*) { ++clicks; };
        EXPECT_EQ(button->WindowParams().WindowClass.lpszClassName, u"BUTTON");
        ClickAt(*button, { 5, 5 });
        EXPECT_EQ(button->Perform(BM_GETCHECK), c.AfterFirst);
        button->Perform(BM_CLICK);
        EXPECT_EQ(button->Perform(BM_GETCHECK), c.AfterSecond);
        EXPECT_EQ(button->Codes, (std::vector<Word> { BN_CLICKED, BN_CLICKED })) << "each click reflected";
        EXPECT_EQ(clicks, 2) << "BN_CLICKED fires OnClick";
        delete button;
    }
}

TEST_F(ButtonsTest, AnAutoRadioButtonUnchecksTheAutoRadioButtonsOfItsGroupOnly)
{
    std::vector<TButtonWindow*> buttons;
    for (Integer i = 0; i < 4; ++i) {
        auto* button = new TButtonWindow(FForm, BS_AUTORADIOBUTTON);
        button->SetBounds(10, 10 + 20 * i, 100, 17);
        button->SetParent(FForm);
        buttons.push_back(button);
    }
    auto* plain = new TButtonWindow(FForm, BS_RADIOBUTTON);
    plain->SetBounds(120, 10, 100, 17);
    plain->SetParent(FForm);
    FForm->Show();
    // The third starts a group of its own.
    SetWindowLongW(buttons[2]->GetHandle(), GWL_STYLE, GetWindowLongW(buttons[2]->GetHandle(), GWL_STYLE) | WS_GROUP);
    for (TButtonWindow* button : { buttons[1], buttons[2], plain }) button->Perform(BM_SETCHECK, BST_CHECKED);

    ClickAt(*buttons[0], { 5, 5 });

    const auto checks = [&] {
        std::vector<LRESULT> states;
        for (TButtonWindow* button : buttons) states.push_back(button->Perform(BM_GETCHECK));
        states.push_back(plain->Perform(BM_GETCHECK));
        return states;
    };
    EXPECT_EQ(checks(), (std::vector<LRESULT> { BST_CHECKED, BST_UNCHECKED, BST_CHECKED, BST_UNCHECKED, BST_CHECKED }));
}

TEST_F(ButtonsTest, ARadioButtonKeepsItsCheckInANewWindowAndPaintsFromTheWindow)
{
    auto* radio = Add<TRadioButton>(Bounds(10, 10, 100, 17));
    FForm->Show();
    radio->SetChecked(true);
    const HWND before = radio->GetHandle();
    radio->SetAlignment(taLeftJustify);
    EXPECT_NE(radio->GetHandle(), before);
    EXPECT_NE(radio->WindowParams().Style & BS_LEFTTEXT, 0u);
    EXPECT_EQ(radio->WindowParams().Style & BS_TYPEMASK, BS_RADIOBUTTON);
    EXPECT_EQ(radio->Perform(BM_GETCHECK), static_cast<LRESULT>(BST_CHECKED)) << "sent to the new window";
    radio->SetCtl3D(false);
    EXPECT_EQ(radio->Perform(BM_GETCHECK), static_cast<LRESULT>(BST_CHECKED)) << "Ctl3D makes the window anew too";

    radio->SetBiDiMode(bdRightToLeft);
    radio->SetAlignment(taRightJustify);
    EXPECT_NE(radio->WindowParams().Style & BS_LEFTTEXT, 0u) << "right-to-left mirrors the side";
}

TEST_F(ButtonsTest, AcceleratorsFocusRadioButtonsAndCheckBoxesAndClickPushButtons)
{
    auto* holder = Add<TWinControl>(Bounds(200, 10, 50, 17));
    holder->SetTabStop(true);
    auto* radio = Add<TRadioButton>(Bounds(10, 10, 100, 17));
    radio->SetCaption(u"&Tak");
    auto* box = Add<TCheckBox>(Bounds(10, 30, 100, 17));
    box->SetCaption(u"&Nie");
    auto* button = Add<TButton>(Bounds(10, 50, 75, 25));
    button->SetCaption(u"&Dalej");
    for (auto [control, name] : { std::pair<TControl*, const char*> { radio, "radio" }, { box, "box" }, { button, "button" } })
        CountClicks(*control, name);
    FForm->Show();

    struct TCase {
        WideChar Key;
        TWinControl* Focused;
        std::vector<std::string> Clicks;
    };
    const TCase cases[] = {
        { u't', radio, { "radio" } },
        { u'N', box, { "box" } },
        { u'd', holder, { "button" } },
        { u'x', holder, {} },
    };
    for (const TCase& c : cases) {
        holder->SetFocus();
        FLog.clear();
        InjectKeyDown(static_cast<Word>(std::toupper(c.Key)));
        InjectKeyUp(static_cast<Word>(std::toupper(c.Key)));
        Application->ProcessMessages();
        EXPECT_TRUE(c.Focused->Focused()) << static_cast<char>(c.Key);
        EXPECT_EQ(FLog, c.Clicks) << static_cast<char>(c.Key);
    }
    EXPECT_TRUE(radio->GetChecked());
    EXPECT_TRUE(box->GetChecked());
}

TEST_F(ButtonsTest, ClicksDisabledChecksARadioButtonWithoutAClick)
{
    class TQuietRadioButton : public TRadioButton {
    public:
        using TRadioButton::SetClicksDisabled;
        using TRadioButton::TRadioButton;
    };
    auto* first = Add<TQuietRadioButton>(Bounds(10, 10, 100, 17));
    auto* second = Add<TQuietRadioButton>(Bounds(10, 30, 100, 17));
    CountClicks(*first, "first");
    CountClicks(*second, "second");
    FForm->Show();
    first->SetClicksDisabled(true);
    first->SetChecked(true);
    first->SetClicksDisabled(false);
    EXPECT_TRUE(FLog.empty());
    second->SetChecked(true);
    EXPECT_FALSE(first->GetChecked()) << "the sibling is unchecked, without a click of its own";
    EXPECT_EQ(first->Perform(BM_GETCHECK), static_cast<LRESULT>(BST_UNCHECKED));
    EXPECT_EQ(FLog, std::vector<std::string> { "second" });
}

TEST_F(ButtonsTest, ARadioButtonReachedWhileAnExitTakesTheFocusBackStaysUnchecked)
{
    auto* edit = Add<TWinControl>(Bounds(200, 10, 50, 17));
    edit->SetTabStop(true);
    auto* radio = Add<TRadioButton>(Bounds(10, 10, 100, 17));
    radio->SetTabStop(true);
    CountClicks(*radio, "radio");
    FForm->Show();
    edit->SetFocus();
    edit->OnExit = [edit](TObject*) { edit->SetFocus(); };

    Key(VK_TAB);

    EXPECT_TRUE(edit->Focused());
    EXPECT_FALSE(radio->GetChecked());
    EXPECT_TRUE(FLog.empty());
}

TEST_F(ButtonsTest, RadioButtonsLookLikeThePlatformsRadioButtons)
{
    FForm->SetBounds(100, 100, 260, 140);
    const struct {
        const char16_t* Caption;
        bool Checked, Enabled;
        TLeftRight Alignment;
    } radios[] = {
        { u"&Tak", true, true, taRightJustify },
        { u"Nie", false, true, taRightJustify },
        { u"Tekst po lewej", true, true, taLeftJustify },
        { u"Wyłączony", true, false, taRightJustify },
    };
    Integer top = 10;
    for (const auto& r : radios) {
        // A parent each, so each keeps its own check.
        auto* holder = Add<TPanel>(Bounds(10, top, 160, 19));
        holder->SetBevelOuter(bvNone);
        auto* radio = Add<TRadioButton>(Bounds(1, 1, 140, 17), holder);
        radio->SetCaption(r.Caption);
        radio->SetAlignment(r.Alignment);
        radio->SetChecked(r.Checked);
        radio->SetEnabled(r.Enabled);
        top += 22;
    }
    FForm->Show();
    EXPECT_TRUE(WriteScreenForViewing("radio-buttons.png"));
}

// Check boxes and radio buttons that follow their parent's mode move their mark
// to the other side under right-to-left alignment, also once their windows
// exist; the other modes keep it where Alignment puts it.
TEST_F(ButtonsTest, RightToLeftAlignmentMirrorsTheMarkOfCheckBoxesAndRadioButtons)
{
    auto* holder = Add<TPanel>(Bounds(10, 10, 280, 90));
    holder->SetBevelOuter(bvNone);
    struct TItem {
        TButtonControl* Control;
        TLeftRight Alignment;
    };
    std::vector<TItem> items;
    Integer top = 2;
    for (const TLeftRight alignment : { taRightJustify, taLeftJustify }) {
        auto* box = Add<TCheckBox>(Bounds(2, top, 130, 17), holder);
        box->SetAlignment(alignment);
        box->SetCaption(u"Pole");
        auto* radio = Add<TRadioButton>(Bounds(140, top, 130, 17), holder);
        radio->SetAlignment(alignment);
        radio->SetCaption(u"Wybór");
        items.push_back({ box, alignment });
        items.push_back({ radio, alignment });
        top += 30;
    }
    FForm->Show();
    Application->ProcessMessages();
    for (const TBiDiMode mode : { bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly, bdLeftToRight }) {
        holder->SetBiDiMode(mode);
        Application->ProcessMessages();
        UpdateAllWindows();
        const std::unique_ptr<TSurface> screen = ComposeScreen();
        for (const TItem& item : items) {
            const bool markRight = (item.Alignment == taLeftJustify) != (mode == bdRightToLeft);
            const TPoint origin = item.Control->ClientToScreen({ 0, 0 });
            const auto white = [&](Integer from) {
                Integer count = 0;
                for (Integer y = 0; y < item.Control->ClientHeight(); ++y)
                    for (Integer x = from; x < from + 13; ++x)
                        if (screen->Pixel(origin.X + x, origin.Y + y) == ColorToRGB(clWindow)) ++count;
                return count;
            };
            const Integer left = white(0);
            const Integer right = white(item.Control->ClientWidth() - 13);
            const std::string name = As<TCheckBox>(item.Control) ? "check box" : "radio button";
            EXPECT_GT(markRight ? right : left, 40) << name << " mode " << static_cast<int>(mode)
                                                    << " alignment " << static_cast<int>(item.Alignment);
            EXPECT_EQ(markRight ? left : right, 0) << name << " mode " << static_cast<int>(mode);
        }
        if (mode == bdRightToLeft) {
            EXPECT_TRUE(WriteScreenForViewing("buttons-right-to-left.png"));
        }
    }
}

// The dotted focus rectangle round a radio button's caption shows while it has
// the focus, however it came (a click, Tab into its group), and goes with it.
TEST_F(ButtonsTest, ARadioButtonShowsTheFocusRectangleWhileFocusedOnly)
{
    auto* edit = Add<TEdit>(Bounds(10, 10, 100, 21));
    auto* group = Add<TPanel>(Bounds(10, 40, 160, 50));
    group->SetBevelOuter(bvNone);
    auto* yes = Add<TRadioButton>(Bounds(2, 2, 140, 17), group);
    yes->SetCaption(u"Tak");
    yes->SetChecked(true);
    auto* no = Add<TRadioButton>(Bounds(2, 24, 140, 17), group);
    no->SetCaption(u"Nie");
    // The same button, never focused, to compare with.
    auto* other = Add<TPanel>(Bounds(10, 100, 160, 21));
    other->SetBevelOuter(bvNone);
    auto* reference = Add<TRadioButton>(Bounds(2, 2, 140, 17), other);
    reference->SetCaption(u"Tak");
    reference->SetChecked(true);
    reference->SetTabStop(false);
    FForm->Show();
    const auto ink = [](TControl& control) {
        Application->ProcessMessages();
        const std::unique_ptr<TSurface> screen = ComposeScreen();
        const TPoint origin = control.ClientToScreen({ 0, 0 });
        Integer count = 0;
        for (Integer y = 0; y < control.GetHeight(); ++y)
            for (Integer x = 0; x < control.GetWidth(); ++x)
                if (screen->Pixel(origin.X + x, origin.Y + y) == ColorToRGB(clWindowText)) ++count;
        return count;
    };
    const Integer plain = ink(*reference);
    ASSERT_GT(plain, 0);
    edit->SetFocus();
    Key(VK_TAB);
    ASSERT_TRUE(yes->Focused()) << "Tab comes into the group at its checked button";
    const Integer focused = ink(*yes);
    EXPECT_GT(focused, plain + 10) << "the dotted rectangle";
    ClickAt(*edit, { 5, 5 });
    ASSERT_TRUE(edit->Focused());
    EXPECT_EQ(ink(*yes), plain) << "it goes with the focus";
    ClickAt(*yes, { 40, 8 });
    ASSERT_TRUE(yes->Focused());
    EXPECT_EQ(ink(*yes), focused) << "a click shows it as well";
    Key(VK_DOWN);
    ASSERT_TRUE(no->Focused());
    const Integer noFocused = ink(*no);
    EXPECT_LT(ink(*yes), plain) << "unchecked, and no rectangle left behind";
    // Away from the first click, so that it is no double click.
    ClickAt(*edit, { 60, 10 });
    ASSERT_TRUE(edit->Focused());
    EXPECT_LT(ink(*no) + 10, noFocused) << "the rectangle had moved on with the focus";
}

TEST_F(ButtonsTest, AButtonWhoseClickClosesItsFormInsideANestedLoopReturnsIntoALiveButton)
{
    auto* form = new TForm(Application);
    form->SetBounds(50, 50, 200, 100);
    form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    auto* button = new TButton(form);
    button->SetBounds(10, 10, 75, 25);
    button->SetParent(form);
    Integer clicks = 0;
    button->OnClick = [&](TObject*) {
        ++clicks;
        form->Close();
        Application->ProcessMessages();
    };
    form->Show();
    bool freed = false;
    class TWatcher : public TComponent {
    public:
        TWatcher(TComponent* watched, bool& freed) : TComponent(nullptr), FFreed(freed) { watched->FreeNotification(this); }

    protected:
        void Notification(TComponent* component, TOperation operation) override
        {
            TComponent::Notification(component, operation);
            if (operation == TOperation::opRemove) FFreed = true;
        }

    private:
        bool& FFreed;
    } watcher(form, freed);

    ClickAt(*button, { 5, 5 });

    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(freed);
}

namespace {

// A shown radio button or check box that is changed looks just as a new one made
// with the changed state: its window repaints for the change.
struct TButtonChange {
    const char* Name;
    std::function<void(TButtonControl&)> Change;
};

const TButtonChange kButtonChanges[] = {
    { "caption", [](TButtonControl& b) { b.SetCaption(u"Wyłączony"); } },
    { "enabled", [](TButtonControl& b) { b.SetEnabled(false); } },
    { "font", [](TButtonControl& b) { b.GetFont().SetStyle({ fsBold }); } },
};

template <class TKind>
void ExpectRepaintedForEveryChange(TForm& form)
{
    for (const TButtonChange& c : kButtonChanges) {
        SCOPED_TRACE(c.Name);
        const auto make = [&form](Integer top) {
            auto* button = new TKind(&form);
            button->SetParent(&form);
            button->SetBounds(10, top, 140, 17);
            button->SetCaption(u"Tak");
            return button;
        };
        TKind* shown = make(10);
        Application->ProcessMessages();
        UpdateAllWindows();
        c.Change(*shown);
        TKind* fresh = make(40);
        c.Change(*fresh);
        Application->ProcessMessages();
        UpdateAllWindows();
        const std::unique_ptr<TSurface> screen = ComposeScreen();
        const TPoint a = shown->ClientToScreen({ 0, 0 });
        const TPoint b = fresh->ClientToScreen({ 0, 0 });
        Integer differing = 0;
        for (Integer y = 0; y < 17; ++y)
            for (Integer x = 0; x < 140; ++x)
                if (screen->Pixel(a.X + x, a.Y + y) != screen->Pixel(b.X + x, b.Y + y)) ++differing;
        EXPECT_EQ(differing, 0);
        delete shown;
        delete fresh;
    }
}

} // namespace

TEST_F(ButtonsTest, AShownRadioButtonRepaintsForACaptionEnabledOrFontChange)
{
    FForm->Show();
    ExpectRepaintedForEveryChange<TRadioButton>(*FForm);
}

TEST_F(ButtonsTest, AShownCheckBoxRepaintsForACaptionEnabledOrFontChange)
{
    FForm->Show();
    ExpectRepaintedForEveryChange<TCheckBox>(*FForm);
}
