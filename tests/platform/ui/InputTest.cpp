#include "platform/ui/Input.h"

#include "CaseName.h"
#include "FormsUnitFixture.h"
#include "WindowTestSupport.h"

#include "platform/rtl/Utf.h"
#include "platform/ui/Focus.h"
#include "platform/ui/KeyState.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// A control that may claim keys the form would otherwise take for navigation.
class TKeyWanter : public TWinControl {
public:
    explicit TKeyWanter(TComponent* owner) : TWinControl(owner) {}
    LRESULT DialogCode { 0 };

protected:
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_GETDLGCODE) {
            message.Result = DialogCode;
            return;
        }
        TWinControl::WndProc(message);
    }
};

// A shown form at (100, 100), 300 x 200, whose controls log their input events.
class InputTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        DrainMessageQueue();
        FForm = new TForm(Application);
        FForm->SetName(u"Form");
        FForm->SetBounds(100, 100, 300, 200);
        // Without a frame the client area starts at the form's corner, which the
        // points below count from.
        FForm->SetBorderStyle(bsNone);
        Watch(*FForm);
    }

    void TearDown() override
    {
        SetModifierKeys({});
        DrainMessageQueue();
        FormsUnitFixture::TearDown();
    }

    template <typename T = TWinControl>
    T* Add(const String& name, TRect bounds)
    {
        auto* control = new T(FForm);
        control->SetName(name);
        control->SetTabStop(true);
        control->SetBoundsRect(bounds);
        control->SetParent(FForm);
        Watch(*control);
        return control;
    }

    void Watch(TWinControl& control)
    {
        const std::string name = StringToUtf8(control.GetName());
        control.OnKeyDown = [this, name](TObject*, Word& key, TShiftState) { FLog.push_back(name + " down " + std::to_string(key)); };
        control.OnKeyUp = [this, name](TObject*, Word& key, TShiftState) { FLog.push_back(name + " up " + std::to_string(key)); };
        control.OnKeyPress = [this, name](TObject*, WideChar& key) { FLog.push_back(name + " char " + char(key)); };
        control.OnClick = [this, name](TObject*) { FLog.push_back(name + " click"); };
        control.OnMouseDown = [this, name](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
            FLog.push_back(name + " mousedown " + std::to_string(x) + "," + std::to_string(y));
        };
        control.OnMouseMove = [this, name](TObject*, TShiftState, Integer x, Integer y) {
            FLog.push_back(name + " move " + std::to_string(x) + "," + std::to_string(y));
        };
        control.OnMouseUp = [this, name](TObject*, TMouseButton, TShiftState, Integer, Integer) { FLog.push_back(name + " mouseup"); };
    }

    void Type(Word key, TShiftState shift = {})
    {
        // Each event is handled before the next arrives, as a person types.
        InjectKeyDown(key, shift);
        Application->ProcessMessages();
        InjectKeyUp(key, shift);
        Application->ProcessMessages();
    }

    TForm* FForm { nullptr };
    Log FLog;
};

TEST_F(InputTest, KeysGoToTheFocusedControlAndTypeCharacters)
{
    TWinControl* edit = Add(u"Edit", Rect(10, 10, 110, 30));
    FForm->Show();
    TShiftState seen;
    edit->OnKeyDown = [&](TObject*, Word&, TShiftState shift) { seen = shift; };

    Type('A', { ssShift });
    EXPECT_TRUE(seen.Contains(ssShift));
    Type('A');
    InjectChar(u'%');
    Application->ProcessMessages();

    EXPECT_EQ(FLog, (Log { "Edit char A", "Edit up 65", "Edit char a", "Edit up 65", "Edit char %" }));
}

TEST_F(InputTest, KeyPreviewLetsTheFormSeeAndChangeKeysFirst)
{
    TWinControl* edit = Add(u"Edit", Rect(10, 10, 110, 30));
    FForm->Show();
    FForm->KeyPreview = true;
    FForm->OnKeyPress = [this](TObject*, WideChar& key) {
        FLog.push_back(std::string("Form char ") + char(key));
        if (key == u'a') key = u'b';
        if (key == u'q') key = 0;
    };

    Type('A');
    Type('Q');
    EXPECT_EQ(FLog, (Log { "Form down 65", "Edit down 65", "Form char a", "Edit char b", "Form up 65", "Edit up 65",
                           "Form down 81", "Edit down 81", "Form char q", "Form up 81", "Edit up 81" }));

    FLog.clear();
    FForm->KeyPreview = false;
    Type('A');
    EXPECT_EQ(FLog, (Log { "Edit down 65", "Edit char a", "Edit up 65" }));
    EXPECT_TRUE(edit->Focused());
}

TEST_F(InputTest, TabNavigatesUnlessTheControlWantsIt)
{
    auto* wanter = Add<TKeyWanter>(u"Wanter", Rect(10, 10, 110, 30));
    TWinControl* next = Add(u"Next", Rect(10, 40, 110, 60));
    FForm->Show();
    ASSERT_TRUE(wanter->Focused());

    wanter->DialogCode = DLGC_WANTTAB;
    Type(VK_TAB);
    EXPECT_TRUE(wanter->Focused());
    EXPECT_EQ(FLog, (Log { "Wanter down 9", "Wanter char \t", "Wanter up 9" }));

    FLog.clear();
    wanter->DialogCode = 0;
    Type(VK_TAB);
    EXPECT_TRUE(next->Focused());
    EXPECT_EQ(FLog, Log { "Next up 9" }) << "the navigation took the key down; its release reaches the new control";
}

TEST_F(InputTest, AKeyboardHookSeesInjectedKeysAndCanSwallowThem)
{
    Add(u"Edit", Rect(10, 10, 110, 30));
    FForm->Show();
    std::vector<WPARAM> hooked;
    THookGuard hook(WH_KEYBOARD, [&](Integer, WPARAM key, LPARAM) -> LRESULT {
        hooked.push_back(key);
        return key == 'X' ? 1 : 0;
    });

    Type('X');
    Type('Y');

    EXPECT_EQ(hooked, (std::vector<WPARAM> { 'X', 'X', 'Y', 'Y' }));
    EXPECT_EQ(FLog, (Log { "Edit down 89", "Edit char y", "Edit up 89" }));
}

TEST_F(InputTest, KeyStateFollowsTheInjectedKeys)
{
    FForm->Show();
    InjectKeyDown('K', { ssCtrl });
    EXPECT_LT(GetKeyState('K'), 0);
    EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    InjectKeyUp('K');
    EXPECT_GE(GetKeyState('K'), 0);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
    EXPECT_EQ(GetKeyState(-1), 0) << "no such key";
}

// Screen points of the form's two side-by-side controls and of the bare form.
constexpr TPoint kOnA { 115, 115 };
constexpr TPoint kOnB { 215, 115 };
constexpr TPoint kOnForm { 300, 250 };

struct TClickCase {
    const char* Name;
    TMouseButton Button;
    TPoint Down;
    TPoint Up;
    Log Expected;
};

class MouseClicks : public InputTest, public ::testing::WithParamInterface<TClickCase> {};

TEST_P(MouseClicks, ClickNeedsTheLeftButtonDownAndUpOnTheSameControl)
{
    const TClickCase& c = GetParam();
    Add(u"A", Rect(10, 10, 60, 40));
    Add(u"B", Rect(110, 10, 160, 40));
    FForm->Show();

    InjectMouseDown(c.Button, c.Down);
    Application->ProcessMessages(); // the press may capture the mouse before the release arrives
    InjectMouseUp(c.Button, c.Up);
    Application->ProcessMessages();

    EXPECT_EQ(FLog, c.Expected);
    EXPECT_EQ(GetCapture(), 0) << "the release lets the capture go";
}

const TClickCase kClickCases[] = {
    { "SameControl", mbLeft, kOnA, kOnA, { "A mousedown 5,5", "A click", "A mouseup" } },
    { "ReleasedOverAnother", mbLeft, kOnA, kOnB, { "A mousedown 5,5", "A mouseup" } },
    // The form has the capture, and A lies within its client area.
    { "PressedOnTheForm", mbLeft, kOnForm, kOnA, { "Form mousedown 200,150", "Form click", "Form mouseup" } },
    { "RightButton", mbRight, kOnA, kOnA, { "A mousedown 5,5", "A mouseup" } },
};

INSTANTIATE_TEST_SUITE_P(Cases, MouseClicks, ::testing::ValuesIn(kClickCases), CaseName());

TEST_F(InputTest, TheCaptureTakesAllMouseInputUntilReleased)
{
    TWinControl* a = Add(u"A", Rect(10, 10, 60, 40));
    TWinControl* b = Add(u"B", Rect(110, 10, 160, 40));
    FForm->Show();

    InjectMouseDown(mbLeft, kOnA);
    Application->ProcessMessages();
    EXPECT_TRUE(a->GetMouseCapture());
    InjectMouseMove(kOnB);
    Application->ProcessMessages();
    EXPECT_EQ(FLog.back(), "A move 105,5") << "over B, but A has the capture";
    InjectMouseUp(mbLeft, kOnB);
    Application->ProcessMessages();
    InjectMouseMove(kOnB);
    Application->ProcessMessages();
    EXPECT_EQ(FLog.back(), "B move 5,5");

    b->SetMouseCapture(true);
    EXPECT_EQ(GetCapture(), b->GetHandle());
    InjectMouseMove(kOnA);
    Application->ProcessMessages();
    EXPECT_EQ(FLog.back(), "B move -95,5");
    b->SetMouseCapture(false);
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(InputTest, TheWindowUnderThePointIsTheTopmostUsableOne)
{
    TWinControl* bottom = Add(u"Bottom", Rect(10, 10, 110, 60));
    TWinControl* top = Add(u"Top", Rect(50, 10, 150, 60)); // overlaps Bottom and lies above it
    const TPoint overlap { 170, 120 };
    const TPoint onlyBottom { 115, 120 };
    FForm->Show();

    EXPECT_EQ(WindowFromPoint(overlap), top->GetHandle());
    EXPECT_EQ(WindowFromPoint(onlyBottom), bottom->GetHandle());
    bottom->BringToFront();
    EXPECT_EQ(WindowFromPoint(overlap), bottom->GetHandle());
    bottom->SetEnabled(false);
    EXPECT_EQ(WindowFromPoint(overlap), top->GetHandle()) << "a disabled window is passed over";
    top->Hide();
    EXPECT_EQ(WindowFromPoint(overlap), FForm->GetHandle());
    EXPECT_EQ(WindowFromPoint({ 50, 50 }), 0);
}

TEST_F(InputTest, AMouseHookCanSwallowInjectedInput)
{
    Add(u"A", Rect(10, 10, 60, 40));
    FForm->Show();
    std::vector<WPARAM> hooked;
    THookGuard hook(WH_MOUSE, [&](Integer, WPARAM msg, LPARAM) -> LRESULT {
        hooked.push_back(msg);
        return msg == WM_LBUTTONDOWN ? 1 : 0;
    });

    InjectMouseDown(mbLeft, kOnA);
    InjectMouseUp(mbLeft, kOnA);
    Application->ProcessMessages();

    EXPECT_EQ(hooked, (std::vector<WPARAM> { WM_LBUTTONDOWN, WM_LBUTTONUP }));
    EXPECT_EQ(FLog, Log { "A mouseup" }) << "no press reached A, so there is no click";
}

} // namespace
