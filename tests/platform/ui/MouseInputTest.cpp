/*
 * Tests how mouse input reaches controls on a shown form. Windowless children get presses in their
 * own coordinates, with the topmost visible enabled one first. A press keeps the capture until its
 * release, capture changes and cancel mode notify the windows concerned, and a press activates an
 * inactive form. Mouse messages of a range can be taken off the queue. Parameterized cases bound
 * double clicks by button, time and distance, and the wheel tests follow a turn from the focused
 * control up through its parents. Events are recorded as strings in FLog through LogMouseEvents
 * and compared in order.
 */
#include "ShownFormFixture.h"

#include "CaseName.h"

#include "platform/ui/Focus.h"
#include "platform/ui/GraphicControl.h"
#include "platform/ui/Timers.h"

#include <gtest/gtest.h>

namespace {

using Log = std::vector<std::string>;

class MouseInputTest : public ShownFormFixture {};

TEST_F(MouseInputTest, AWindowlessChildGetsTheMouseInItsOwnCoordinatesTopmostFirst)
{
    auto* lower = Add<TGraphicControl>(Rect(10, 10, 110, 60));
    auto* upper = Add<TGraphicControl>(Rect(60, 10, 160, 60)); // above Lower where they overlap
    auto* disabled = Add<TGraphicControl>(Rect(200, 10, 260, 60));
    disabled->SetEnabled(false);
    LogMouseEvents(*lower, "Lower", FLog);
    LogMouseEvents(*upper, "Upper", FLog);
    LogMouseEvents(*disabled, "Disabled", FLog);
    LogMouseEvents(*FForm, "Form", FLog);
    FForm->Show();

    // At 80,20 the two children overlap; Upper, added later, wins and sees 80 - 60 = 20 and 20 -
    // 10 = 10. At 20,20 only Lower is there and sees 10,10.
    ClickAt(*FForm, { 80, 20 });
    ClickAt(*FForm, { 20, 20 });
    // The click event is logged between down and up.
    EXPECT_EQ(FLog, (Log { "Upper down 20,10", "Upper click", "Upper up 20,10", "Lower down 10,10", "Lower click", "Lower up 10,10" }));

    FLog.clear();
    upper->Hide();
    // With Upper hidden, 80,20 goes to Lower as 80 - 10 = 70, 10. 210,20 lies on the disabled
    // child, so the form gets it in its own coordinates.
    ClickAt(*FForm, { 80, 20 });
    ClickAt(*FForm, { 210, 20 });
    EXPECT_EQ(FLog, (Log { "Lower down 70,10", "Lower click", "Lower up 70,10", "Form down 210,20", "Form click", "Form up 210,20" }))
        << "hidden and disabled children leave the input to what lies below";
}

TEST_F(MouseInputTest, AWindowlessChildKeepsTheCaptureOfItsPressUntilTheRelease)
{
    auto* button = Add<TGraphicControl>(Rect(10, 10, 60, 40));
    LogMouseEvents(*button, "Button", FLog);
    LogMouseEvents(*FForm, "Form", FLog);
    FForm->Show();

    // 5,5 is in the button's coordinates; the press makes the button the capture control.
    Press(*button, { 5, 5 });
    EXPECT_TRUE(button->GetMouseCapture());
    EXPECT_EQ(GetCaptureControl(), button);
    EXPECT_EQ(GetCapture(), FForm->GetHandle()) << "through its parent's window";
    EXPECT_TRUE(button->GetControlState().Contains(csLButtonDown));
    // 100,5 lies outside the 50 pixel wide button, yet the move still goes to the control holding
    // the capture.
    InjectMouseMove(button->ClientToScreen({ 100, 5 }));
    Application->ProcessMessages();
    Release(*button, { 100, 5 });

    EXPECT_EQ(FLog, (Log { "Button down 5,5", "Button move 100,5", "Button up 100,5" })) << "released outside: no click";
    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_FALSE(button->GetControlState().Contains(csLButtonDown));
}

TEST_F(MouseInputTest, FreeingTheControlThatHasTheCaptureReleasesIt)
{
    auto* button = Add<TGraphicControl>(Rect(10, 10, 60, 40));
    FForm->Show();
    Press(*button, { 5, 5 });
    ASSERT_EQ(GetCaptureControl(), button);

    // Deleting the capturing control must clear both the capture control and the window capture
    // held through the form.
    delete button;

    EXPECT_EQ(GetCaptureControl(), nullptr);
    EXPECT_EQ(GetCapture(), 0);
    Release(*FForm, { 20, 20 }); // reaches the form and nothing freed
}

TEST_F(MouseInputTest, TheWindowThatLosesTheCaptureHearsOfIt)
{
    auto* a = Add<TMessageLog>(Rect(10, 10, 60, 40));
    auto* b = Add<TMessageLog>(Rect(110, 10, 160, 40));
    FForm->Show();
    // -1 marks that no WM_CAPTURECHANGED has reached a yet.
    LPARAM newCapture = -1;
    a->OnMessage = [&](TMessage& message) {
        if (message.Msg == WM_CAPTURECHANGED) newCapture = message.LParam;
    };

    // Taking the capture while no window has it notifies no one.
    a->SetMouseCapture(true);
    EXPECT_FALSE(a->Got(WM_CAPTURECHANGED));
    b->SetMouseCapture(true);
    // a loses the capture to b and is told b's handle in lParam.
    EXPECT_EQ(newCapture, b->GetHandle());
    b->SetMouseCapture(false);
    // Releasing the capture notifies the releasing window too.
    EXPECT_TRUE(b->Got(WM_CAPTURECHANGED));
}

TEST_F(MouseInputTest, CancelModeEndsTheCaptureOfTheWindowThatHasIt)
{
    auto* holder = Add<TMessageLog>(Rect(10, 10, 60, 40));
    auto* other = Add<TMessageLog>(Rect(110, 10, 160, 40));
    FForm->Show();
    holder->SetMouseCapture(true);

    SendMessage(other->GetHandle(), WM_CANCELMODE);
    EXPECT_EQ(GetCapture(), holder->GetHandle()) << "another window's cancel mode leaves the capture alone";
    // Sent to the capture window itself, cancel mode releases the capture and the holder gets
    // WM_CAPTURECHANGED.
    SendMessage(GetCapture(), WM_CANCELMODE);
    EXPECT_EQ(GetCapture(), 0);
    EXPECT_TRUE(holder->Got(WM_CAPTURECHANGED));

    // Part of what a pop-up does before it opens: the holder is told, and the capture goes.
    holder->SetMouseCapture(true);
    SendMessage(GetCapture(), CM_CANCELMODE);
    ReleaseCapture();
    EXPECT_TRUE(holder->Got(CM_CANCELMODE));
    EXPECT_EQ(GetCapture(), 0);
}

TEST_F(MouseInputTest, APressOnAFormThatIsNotActiveActivatesItWithItsFocus)
{
    auto* first = Add<TMessageLog>(Rect(10, 10, 60, 40));
    auto* second = Add<TMessageLog>(Rect(110, 10, 160, 40));
    FForm->Show();
    // The second child holds the focus when the form is left, and the later click must restore it
    // there.
    second->SetFocus();
    auto* other = new TForm(Application);
    other->SetBounds(500, 100, 200, 150);
    other->Show();
    ASSERT_EQ(Screen->ActiveForm(), other);

    {
        // A press that a hook takes (a pop-up list's) activates nothing.
        THookGuard swallow(WH_MOUSE, [](Integer, WPARAM, LPARAM) -> LRESULT { return 1; });
        // The hook returns 1, so the press is swallowed; the guard removes the hook when the block
        // ends.
        ClickAt(*first, { 5, 5 });
    }
    EXPECT_EQ(Screen->ActiveForm(), other);

    // Cleared so that Got below tells only of the next click.
    first->Received.clear();
    ClickAt(*first, { 25, 20 });
    EXPECT_EQ(Screen->ActiveForm(), FForm);
    EXPECT_EQ(GetFocus(), second->GetHandle()) << "the focus comes back where it was";
    EXPECT_TRUE(first->Got(WM_LBUTTONDOWN)) << "and the press still arrives";

    // A right press activates as well.
    Press(*other, { 10, 10 }, mbRight);
    EXPECT_EQ(Screen->ActiveForm(), other);
}

TEST_F(MouseInputTest, PendingMouseMessagesOfARangeCanBeTakenOffTheQueue)
{
    auto* target = Add<TMessageLog>(Rect(10, 10, 60, 40));
    FForm->Show();
    // Drains what showing the form queued, so the peek loop below counts only the injected input.
    Application->ProcessMessages();
    const TPoint point = target->ClientToScreen({ 5, 5 });
    InjectMouseMove(point);
    InjectMouseDown(mbLeft, point);
    InjectMouseUp(mbLeft, point);
    InjectMouseDown(mbRight, point);
    // Queued behind the mouse input, outside the range.
    PostMessage(target->GetHandle(), WM_USER, 0, 0);

    // What a pop-up list does once an item is picked.
    TMsg msg;
    Integer removed = 0;
    while (PeekMessage(msg, 0, WM_MOUSEMOVE, WM_LBUTTONUP, PM_REMOVE)) ++removed;
    // WM_MOUSEMOVE..WM_LBUTTONUP covers the move, the left press and the left release, which makes
    // 3; the right press lies above the range.
    EXPECT_EQ(removed, 3);
    Application->ProcessMessages();
    EXPECT_FALSE(target->Got(WM_MOUSEMOVE));
    EXPECT_FALSE(target->Got(WM_LBUTTONDOWN));
    EXPECT_FALSE(target->Got(WM_LBUTTONUP));
    EXPECT_TRUE(target->Got(WM_RBUTTONDOWN)) << "outside the range";
    EXPECT_TRUE(target->Got(WM_USER));
}

// --- Double clicks: two presses soon after each other and close together.

struct TDoubleClickCase {
    const char* Name;
    // Milliseconds of test clock between the first click and the second press.
    Cardinal Pause;
    // Second press point in the control's coordinates; the first click is at 20,20.
    TPoint Second;
    TMouseButton SecondButton;
    // Whether the second press must count as a double click.
    bool Double;
};

class DoubleClicks : public MouseInputTest, public ::testing::WithParamInterface<TDoubleClickCase> {};

TEST_P(DoubleClicks, NeedTheSameButtonWithinTheTimeAndTheArea)
{
    const TDoubleClickCase& c = GetParam();
    auto* control = Add<TWinControl>(Rect(10, 10, 110, 60));
    LogMouseEvents(*control, "C", FLog);
    FForm->Show();
    // The first click sets the reference time and point; the log is then cleared so only the
    // second press is checked.
    ClickAt(*control, { 20, 20 });
    FLog.clear();

    AdvanceClock(c.Pause);
    Press(*control, c.Second, c.SecondButton);

    ASSERT_FALSE(FLog.empty());
    // A double click logs a "C double" down event as the last entry; otherwise the last entry is a
    // plain "C down".
    EXPECT_EQ(FLog.back().rfind(c.Double ? "C double" : "C down", 0), 0u) << FLog.back();
    // OnDblClick fires, ahead of the down event, only for a left double click.
    EXPECT_EQ(FLog.front() == "C dblclick", c.Double && c.SecondButton == mbLeft);
}

// The cases bound a double click at 500 ms and at 2 pixels off in x and y. 501 ms, 3 pixels off or
// another button each give a plain press.
const TDoubleClickCase kDoubleClickCases[] = {
    { "AtOnce", 0, { 20, 20 }, mbLeft, true },
    { "AtTheTimeLimit", 500, { 20, 20 }, mbLeft, true },
    { "TooLate", 501, { 20, 20 }, mbLeft, false },
    { "TwoPixelsAway", 100, { 22, 18 }, mbLeft, true },
    { "ThreePixelsAway", 100, { 23, 20 }, mbLeft, false },
    { "OtherButton", 100, { 20, 20 }, mbRight, false },
};

INSTANTIATE_TEST_SUITE_P(Cases, DoubleClicks, ::testing::ValuesIn(kDoubleClickCases), CaseName());

TEST_F(MouseInputTest, AThirdPressStartsOverAndTheDoubleClickGivesNoClick)
{
    auto* control = Add<TGraphicControl>(Rect(10, 10, 110, 60));
    LogMouseEvents(*control, "C", FLog);
    FForm->Show();

    // Three quick clicks at one point: the second pairs with the first, and the third starts over.
    for (int i = 0; i < 3; ++i) ClickAt(*control, { 5, 5 });

    // The double click gives dblclick and the double down event but no click; the third press
    // counts as a single click.
    EXPECT_EQ(FLog, (Log { "C down 5,5", "C click", "C up 5,5", "C dblclick", "C double 5,5", "C up 5,5",
                           "C down 5,5", "C click", "C up 5,5" }));
}

TEST_F(MouseInputTest, AWindowWithoutDoubleClicksGetsTwoPresses)
{
    class TPlainClass : public TWinControl {
    public:
        using TWinControl::TWinControl;

    protected:
        void CreateParams(TCreateParams& params) override
        {
            TWinControl::CreateParams(params);
            // Without CS_DBLCLKS in the window class, the second press stays a plain press.
            params.WindowClass.style &= ~CS_DBLCLKS;
        }
    };
    auto* control = Add<TPlainClass>(Rect(10, 10, 110, 60));
    LogMouseEvents(*control, "C", FLog);
    FForm->Show();

    ClickAt(*control, { 5, 5 });
    ClickAt(*control, { 5, 5 });

    EXPECT_EQ(FLog, (Log { "C down 5,5", "C click", "C up 5,5", "C down 5,5", "C click", "C up 5,5" }));
}

// --- The wheel: to the focused control, and up to its parents until one takes it.

class MouseWheelTest : public MouseInputTest {
protected:
    // Logs each wheel event with its delta and answers handled as given; up and down events are
    // logged by name only.
    void Watch(TControl& control, const std::string& name, bool handles)
    {
        control.OnMouseWheel = [this, name, handles](TObject*, TShiftState, Integer delta, TPoint, bool& handled) {
            FLog.push_back(name + " wheel " + std::to_string(delta));
            handled = handles;
        };
        control.OnMouseWheelUp = [this, name](TObject*, TShiftState, TPoint, bool&) { FLog.push_back(name + " up"); };
        control.OnMouseWheelDown = [this, name](TObject*, TShiftState, TPoint, bool&) { FLog.push_back(name + " down"); };
    }

    // Injects the turn at screen point 150,150 and processes messages, so all events are logged
    // before Turn returns.
    void Turn(Integer delta, TShiftState shift = {})
    {
        InjectMouseWheel(delta, { 150, 150 }, shift);
        Application->ProcessMessages();
    }
};

TEST_F(MouseWheelTest, GoesToTheFocusedControlAndOnToTheParentsUntilHandled)
{
    auto* panel = Add<TWinControl>(Rect(10, 10, 200, 150));
    auto* edit = Add<TWinControl>(Rect(10, 10, 100, 30), panel);
    edit->SetTabStop(true);
    Watch(*FForm, "Form", true);
    Watch(*panel, "Panel", false);
    Watch(*edit, "Edit", false);
    FForm->Show();
    ASSERT_TRUE(edit->Focused());

    Turn(WHEEL_DELTA);
    // Edit and Panel leave the turn unhandled, so each also gets its up event and the turn moves
    // on. Form handles it in OnMouseWheel, so "Form up" never fires and the turn goes no further.
    EXPECT_EQ(FLog, (Log { "Edit wheel 120", "Edit up", "Panel wheel 120", "Panel up", "Form wheel 120" }));

    FLog.clear();
    // Panel now handles the turn, so it stops there.
    Watch(*panel, "Panel", true);
    Turn(-WHEEL_DELTA);
    EXPECT_EQ(FLog, (Log { "Edit wheel -120", "Edit down", "Panel wheel -120" }));
}

TEST_F(MouseWheelTest, PartsOfANotchAddUpAndCarryTheShiftState)
{
    auto* edit = Add<TWinControl>(Rect(10, 10, 100, 30));
    edit->SetTabStop(true);
    FForm->Show();
    Log notches;
    TShiftState seen;
    edit->OnMouseWheelDown = [&](TObject*, TShiftState shift, TPoint, bool& handled) {
        notches.push_back("down");
        seen = shift;
        handled = true;
    };
    edit->OnMouseWheelUp = [&](TObject*, TShiftState, TPoint, bool& handled) {
        notches.push_back("up");
        handled = true;
    };

    // -60 is half of WHEEL_DELTA (120), so no notch is reported yet.
    Turn(-60);
    EXPECT_TRUE(notches.empty()) << "half a notch";
    // The second half completes one down notch, reported with the shift state of this turn.
    Turn(-60, { ssCtrl });
    // 240 is two full notches up.
    Turn(2 * WHEEL_DELTA);
    EXPECT_EQ(notches, (Log { "down", "up", "up" }));
    EXPECT_TRUE(seen.Contains(ssCtrl));
}

} // namespace
