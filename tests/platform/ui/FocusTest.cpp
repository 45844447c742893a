#include "platform/ui/Focus.h"

#include "CaseName.h"
#include "ShownFormFixture.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A form whose controls log entering and leaving as "enter A", "exit A".
class FocusTest : public ShownFormFixture {
protected:
    TWinControl* Add(const String& name, TWinControl* parent = nullptr, bool tabStop = true)
    {
        auto* control = new TWinControl(FForm);
        control->SetName(name);
        control->SetTabStop(tabStop);
        control->SetParent(parent ? parent : FForm);
        control->OnEnter = [this, name](TObject*) { FLog.push_back("enter " + StringToUtf8(name)); };
        control->OnExit = [this, name](TObject*) { FLog.push_back("exit " + StringToUtf8(name)); };
        return control;
    }

    void PressTab(TShiftState shift = {})
    {
        InjectKeyDown(VK_TAB, shift);
        InjectKeyUp(VK_TAB, shift);
        Application->ProcessMessages();
    }

    String FocusedName() const
    {
        const TWinControl* focused = FindControl(GetFocus());
        return focused ? focused->GetName() : u"(none)";
    }
};

TEST_F(FocusTest, TabFollowsTabOrderAndSkipsControlsThatCannotTakeTheFocus)
{
    TWinControl* a = Add(u"A");
    Add(u"Disabled")->SetEnabled(false);
    Add(u"Hidden")->SetVisible(false);
    Add(u"NoStop", nullptr, false);
    TWinControl* panel = Add(u"Panel", nullptr, false);
    Add(u"Inner", panel);
    TWinControl* e = Add(u"E");
    e->SetTabOrder(0);
    ASSERT_EQ(a->GetTabOrder(), 1);

    FForm->Show();
    EXPECT_EQ(FocusedName(), u"E") << "the first tab stop takes the focus when the form is shown";

    struct TStep {
        TShiftState Shift;
        const char16_t* Expected;
    };
    const TStep steps[] = {
        { {}, u"A" }, { {}, u"Inner" }, { {}, u"E" }, // round, into the panel that is no tab stop itself
        { { ssShift }, u"Inner" }, { { ssShift }, u"A" },
    };
    for (const TStep& step : steps) {
        PressTab(step.Shift);
        EXPECT_EQ(FocusedName(), step.Expected);
    }

    panel->SetVisible(false);
    PressTab();
    EXPECT_EQ(FocusedName(), u"E") << "a hidden parent hides its children from the tab order";
}

TEST_F(FocusTest, EnterAndExitRunOutwardOnLeavingAndInwardOnEntering)
{
    TWinControl* left = Add(u"Left");
    TWinControl* a1 = Add(u"A1", left);
    TWinControl* a2 = Add(u"A2", left);
    TWinControl* right = Add(u"Right");
    TWinControl* b = Add(u"B", right);
    FForm->Show();
    a1->SetFocus();
    EXPECT_EQ(FLog, (std::vector<std::string> { "enter Left", "enter A1" }));

    FLog.clear();
    a2->SetFocus();
    EXPECT_EQ(FLog, (std::vector<std::string> { "exit A1", "enter A2" })) << "the common parent stays entered";

    FLog.clear();
    b->SetFocus();
    EXPECT_EQ(FLog, (std::vector<std::string> { "exit A2", "exit Left", "enter Right", "enter B" }));
    EXPECT_TRUE(b->Focused());
    EXPECT_FALSE(a2->Focused());
    EXPECT_EQ(GetFocus(), b->GetHandle());
    EXPECT_EQ(FForm->GetActiveControl(), b);

    FLog.clear();
    b->SetFocus();
    EXPECT_TRUE(FLog.empty()) << "focusing the focused control changes nothing";
    EXPECT_EQ(right->GetTabOrder(), 1);
}

TEST_F(FocusTest, AFocusMoveFromAnExitHandlerWinsAndExitsOnce)
{
    TWinControl* a = Add(u"A");
    TWinControl* b = Add(u"B");
    TWinControl* c = Add(u"C");
    FForm->Show();
    a->SetFocus();
    // Every exit of A sends the focus to C, also the one that this move causes.
    a->OnExit = [&](TObject*) {
        FLog.push_back("exit A");
        c->SetFocus();
    };
    FLog.clear();

    b->SetFocus();

    EXPECT_EQ(FLog, (std::vector<std::string> { "exit A", "enter C" })) << "B is never entered";
    EXPECT_EQ(FocusedName(), u"C");
    EXPECT_EQ(FForm->GetActiveControl(), c);
}

// A control whose window logs the focus it gets to do its own work with.
class TFocusLoggingControl : public TWinControl {
public:
    TFocusLoggingControl(TComponent* owner, std::vector<std::string>& log) : TWinControl(owner), FLog(log) {}

protected:
    void DefaultHandler(TMessage& message) override
    {
        if (message.Msg == WM_SETFOCUS) FLog.push_back("window focus " + StringToUtf8(GetName()));
        TWinControl::DefaultHandler(message);
    }

private:
    std::vector<std::string>& FLog;
};

TEST_F(FocusTest, AnExitHandlerThatTakesTheFocusBackKeepsItAndTheOtherWindowDoesNothingOfItsFocus)
{
    TWinControl* a = Add(u"A");
    auto* b = new TFocusLoggingControl(FForm, FLog);
    b->SetName(u"B");
    b->SetTabStop(true);
    b->SetParent(FForm);
    b->OnEnter = [this](TObject*) { FLog.push_back("enter B"); };
    FForm->Show();
    a->SetFocus();
    Integer exits = 0;
    // Wrong data: the focus goes back, once; a second exit would mean recursion.
    a->OnExit = [&](TObject*) {
        FLog.push_back("exit A");
        if (++exits == 1) a->SetFocus();
    };
    FLog.clear();

    PressTab();

    EXPECT_EQ(FLog, (std::vector<std::string> { "exit A", "enter A" }));
    EXPECT_EQ(FocusedName(), u"A");
    EXPECT_EQ(FForm->GetActiveControl(), a);
    EXPECT_EQ(exits, 1);

    FLog.clear();
    PressTab();
    EXPECT_EQ(FLog, (std::vector<std::string> { "exit A", "enter B", "window focus B" })) << "a later move goes through";
}

TEST_F(FocusTest, AControlThatCannotTakeTheFocusRefusesIt)
{
    TWinControl* a = Add(u"A");
    TWinControl* disabled = Add(u"Disabled");
    disabled->SetEnabled(false);
    TWinControl* box = Add(u"Box");
    TWinControl* inDisabledBox = Add(u"InDisabledBox", box);
    box->SetEnabled(false);
    TWinControl orphanParent(nullptr); // a child window with no top-level window above it
    TWinControl orphan(nullptr);
    orphan.SetParent(&orphanParent);
    FForm->Show();
    a->SetFocus();
    FLog.clear();

    for (TWinControl* control : { disabled, inDisabledBox, &orphan }) {
        SCOPED_TRACE(StringToUtf8(control->GetName()));
        EXPECT_FALSE(control->CanFocus());
        EXPECT_THROW(control->SetFocus(), EInvalidOperation);
        EXPECT_EQ(FocusedName(), u"A");
    }
    EXPECT_TRUE(FLog.empty());
}

TEST_F(FocusTest, ActiveControlTakesTheFocusWhenTheFormIsShown)
{
    Add(u"A");
    TWinControl* b = Add(u"B");
    FForm->SetActiveControl(b);
    EXPECT_EQ(GetFocus(), 0) << "a hidden form focuses nothing yet";
    FForm->Show();
    EXPECT_EQ(FocusedName(), u"B");
    EXPECT_EQ(FLog, std::vector<std::string> { "enter B" });

    TForm other(nullptr);
    TWinControl stranger(nullptr);
    stranger.SetParent(&other);
    EXPECT_THROW(FForm->SetActiveControl(&stranger), EInvalidOperation);
    EXPECT_EQ(FForm->GetActiveControl(), b);
}

TEST_F(FocusTest, FreeingTheFocusedControlMovesTheFocusOnAndTabStillWorks)
{
    TWinControl* a = Add(u"A");
    TWinControl* b = Add(u"B");
    TWinControl* c = Add(u"C");
    FForm->Show();
    b->SetFocus();
    FLog.clear();

    delete b;
    EXPECT_EQ(FocusedName(), u"C") << "the next tab stop";
    EXPECT_EQ(FForm->GetActiveControl(), c);
    EXPECT_EQ(FLog, std::vector<std::string> { "enter C" }) << "the freed control hears nothing";

    PressTab();
    EXPECT_TRUE(a->Focused());
}

// Windowless controls between them and a trip to another parent leave the tab order
// of the windows alone: freeing the focused one still moves on to the next.
TEST_F(FocusTest, FreeingAmongWindowlessControlsAndMovedWindowsKeepsTheTabOrder)
{
    const auto windowless = [this] {
        auto* control = new TGraphicControl(FForm);
        control->SetParent(FForm);
        return control;
    };
    TWinControl* a = Add(u"A");
    TGraphicControl* first = windowless();
    TWinControl* b = Add(u"B");
    windowless();
    TWinControl* c = Add(u"C");
    TWinControl* panel = Add(u"Panel", nullptr, false);
    windowless();
    c->SetParent(panel);
    c->SetParent(FForm);
    FForm->Show();
    b->SetFocus();
    FLog.clear();

    delete first;
    delete b;

    EXPECT_EQ(FocusedName(), u"C") << "the next tab stop after B";
    std::vector<TWinControl*> order;
    FForm->GetTabOrderList(order);
    EXPECT_EQ(order, (std::vector<TWinControl*> { a, panel, c }));
    EXPECT_EQ(c->GetTabOrder(), 2);
}

TEST_F(FocusTest, FreeingAPanelWithTheFocusInsideMovesTheFocusOutOfIt)
{
    TWinControl* panel = Add(u"Panel", nullptr, false);
    TWinControl* inner = Add(u"Inner", panel);
    Add(u"Sibling", panel);
    Add(u"After");
    FForm->Show();
    inner->SetFocus();
    FLog.clear();

    delete panel;

    EXPECT_EQ(FocusedName(), u"After");
    EXPECT_EQ(FLog, std::vector<std::string> { "enter After" });
}

TEST_F(FocusTest, FreeingTheLastControlOfAPanelResumesAfterThePanel)
{
    Add(u"First");
    TWinControl* panel = Add(u"Panel", nullptr, false);
    Add(u"Inner", panel);
    TWinControl* last = Add(u"LastInPanel", panel);
    Add(u"After");
    FForm->Show();
    last->SetFocus();

    delete last;

    EXPECT_EQ(FocusedName(), u"After");
}

// The focused control, or one of its parents, stops being able to take the focus.
struct TDefocusCase {
    const char* Name;
    void (*Change)(TWinControl& control);
    bool OnParent;
};

class FocusMovesOff : public FocusTest, public ::testing::WithParamInterface<TDefocusCase> {};

TEST_P(FocusMovesOff, ToTheNextTabStopOutsideIt)
{
    const TDefocusCase& c = GetParam();
    Add(u"First");
    TWinControl* panel = Add(u"Panel", nullptr, false);
    TWinControl* inner = Add(u"Inner", panel);
    Add(u"Last");
    FForm->Show();
    inner->SetFocus();
    FLog.clear();

    c.Change(c.OnParent ? *panel : *inner);

    EXPECT_EQ(FocusedName(), u"Last");
    EXPECT_EQ(StringToUtf8(FForm->GetActiveControl()->GetName()), "Last");
    EXPECT_EQ(FLog, (std::vector<std::string> { "exit Inner", "exit Panel", "enter Last" }));
}

const TDefocusCase kDefocusCases[] = {
    { "Hidden", [](TWinControl& control) { control.Hide(); }, false },
    { "Disabled", [](TWinControl& control) { control.SetEnabled(false); }, false },
    { "ParentHidden", [](TWinControl& control) { control.Hide(); }, true },
    { "ParentDisabled", [](TWinControl& control) { control.SetEnabled(false); }, true },
};

INSTANTIATE_TEST_SUITE_P(Cases, FocusMovesOff, ::testing::ValuesIn(kDefocusCases), CaseName());

TEST_F(FocusTest, WithNoOtherTabStopTheFormTakesTheFocus)
{
    TWinControl* only = Add(u"Only");
    Add(u"NoStop", nullptr, false);
    FForm->Show();
    ASSERT_TRUE(only->Focused());

    only->Hide();

    EXPECT_EQ(GetFocus(), FForm->GetHandle());
    EXPECT_EQ(FForm->GetActiveControl(), nullptr);
    EXPECT_EQ(FLog, (std::vector<std::string> { "enter Only", "exit Only" }));
}

TEST_F(FocusTest, AControlOfAFormInTheBackgroundLeavesTheFocusWhereItIs)
{
    TWinControl* a = Add(u"A");
    Add(u"B");
    FForm->Show();
    TForm front(nullptr);
    auto* edit = new TWinControl(&front);
    edit->SetParent(&front);
    edit->SetTabStop(true);
    front.Show();
    ASSERT_TRUE(edit->Focused());

    a->Hide();

    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(FForm->GetActiveControl(), nullptr) << "never the hidden control";
}

TEST_F(FocusTest, AHiddenFormGivesTheFocusToTheFormNowActive)
{
    TForm back(nullptr);
    auto* edit = new TWinControl(&back);
    edit->SetParent(&back);
    edit->SetTabStop(true);
    back.Show();
    Add(u"A");
    FForm->Show();
    ASSERT_EQ(FocusedName(), u"A");

    FForm->Hide();
    EXPECT_TRUE(edit->Focused());

    back.Hide();
    EXPECT_EQ(GetFocus(), 0) << "no focus on a hidden window";
}

} // namespace
