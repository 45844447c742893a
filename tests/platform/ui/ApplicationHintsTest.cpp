/*
 * Tests how the application picks, times, shows and hides hints for the control under the mouse,
 * driven by injected mouse and key input and a clock moved on by AdvanceClock. THintProbe wraps a
 * control class so that every control logs its enter, leave and hintshow messages into one shared
 * Log, and can answer CM_HINTSHOW itself. Before each test the fixture builds a shown form with
 * two hinted buttons; after each test it clears held modifier keys and drains the queue. MoveTo
 * and MoveToScreen process the move before the test moves the clock, so every pause is counted
 * from a move the application has already seen. Parameterised suites cover falling back to a
 * parent's hint, input that cancels a hint, and splitting a hint at its bar into a short and a
 * long part.
 */
#include "platform/ui/Application.h"

#include "CaseName.h"
#include "FormsUnitFixture.h"
#include "WindowTestSupport.h"

#include "platform/rtl/Utf.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Timers.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs the mouse and hint messages it gets under its name; OnHintShow may answer
// CM_HINTSHOW in place of the platform's handling.
template <typename Base>
class THintProbe : public Base {
public:
    // The log is held by reference, so the Log passed in must outlive the probe; the fixture
    // passes its own member.
    THintProbe(TComponent* owner, Log& log) : Base(owner), FLog(log) {}

    // When set, this replaces the base class's handling of CM_HINTSHOW: it gets the THintInfo to
    // edit in place and the message's Result, where a value other than zero cancels the hint.
    std::function<void(THintInfo&, LRESULT&)> OnHintShow;

protected:
    void WndProc(TMessage& message) override
    {
        // The name is read on every message, so names set after construction with SetName show up
        // in the log.
        const std::string name = StringToUtf8(this->GetName());
        if (message.Msg == CM_MOUSEENTER) FLog.push_back(name + " enter");
        if (message.Msg == CM_MOUSELEAVE) FLog.push_back(name + " leave");
        if (message.Msg == CM_HINTSHOW) {
            FLog.push_back(name + " hintshow");
            if (OnHintShow) {
                // CM_HINTSHOW carries a pointer to the THintInfo in LParam; returning here keeps
                // the platform's own handling from running.
                OnHintShow(*reinterpret_cast<THintInfo*>(message.LParam), message.Result);
                return;
            }
        }
        // All other messages, and CM_HINTSHOW when no handler is set, reach the base class, so a
        // probe otherwise behaves like the plain control.
        Base::WndProc(message);
    }

private:
    Log& FLog;
};

using TWindowedProbe = THintProbe<TWinControl>;
using TWindowlessProbe = THintProbe<TControl>;

// A shown form at (100, 100), 300 x 200, with two buttons that have hints.
class ApplicationHintsTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        // Drains what the fixture's setup left queued so it cannot reach the new form.
        DrainMessageQueue();
        // A probe form, so that entering and leaving the bare form is logged too.
        FForm = new THintProbe<TForm>(Application, FLog);
        FForm->SetName(u"Form");
        FForm->SetBounds(100, 100, 300, 200);
        // Each hint has a short part before the bar and a long part after it: the short part shows
        // in the hint window and the long part becomes Application->GetHint().
        FSave = Add<TWindowedProbe>(FForm, u"Save", Rect(10, 10, 110, 40), u"Zapisz|Zapisuje rysunek");
        FOpen = Add<TWindowedProbe>(FForm, u"Open", Rect(120, 10, 220, 40), u"Otwórz|Otwiera rysunek");
        FForm->Show();
    }

    void TearDown() override
    {
        // Clears modifier state so a key held down in one test, such as Shift in the cancel cases,
        // cannot leak into the next.
        SetModifierKeys({});
        DrainMessageQueue();
        FormsUnitFixture::TearDown();
    }

    template <typename T>
    T* Add(TWinControl* parent, const String& name, const TRect& bounds, const String& hint)
    {
        // The owner is always FForm whatever the parent is, so controls placed on a panel are
        // still freed with the form.
        auto* control = new T(FForm, FLog);
        control->SetName(name);
        control->SetBoundsRect(bounds);
        control->Hint = hint;
        // Every added control starts with ShowHint on; tests that need it off switch it off after
        // Add.
        control->SetShowHint(true);
        control->SetParent(parent);
        return control;
    }

    // Moves the mouse to the middle of Control and lets the application see it.
    void MoveTo(const TControl& control)
    {
        // The middle in client coordinates: for Save, 100 x 30, that is (50, 15), the CursorPos
        // and cursor point that later tests compare against.
        InjectMouseMove(control.ClientToScreen({ control.GetWidth() / 2, control.GetHeight() / 2 }));
        Application->ProcessMessages();
    }

    void MoveToScreen(TPoint point)
    {
        InjectMouseMove(point);
        Application->ProcessMessages();
    }

    // The text of the hint on the screen; empty while none shows.
    String ShownHint() const
    {
        THintWindow* window = Application->HintWindow();
        // The hint window can be null, for example while ShowHint is off, and a hidden window
        // counts as no hint.
        return window && window->GetVisible() ? window->GetCaption() : String();
    }

    // Nothing shows until Ms have passed; then Text does.
    void ExpectShownAfter(Cardinal ms, const String& text)
    {
        // Pins the pause to the millisecond: for 500, nothing may show at 499 ms and the text must
        // show at 500 ms.
        AdvanceClock(ms - 1);
        EXPECT_EQ(ShownHint(), u"") << "1 ms early";
        AdvanceClock(1);
        EXPECT_EQ(ShownHint(), text);
    }

    TForm* FForm { nullptr };
    TWindowedProbe* FSave { nullptr };
    TWindowedProbe* FOpen { nullptr };
    Log FLog;
};

TEST_F(ApplicationHintsTest, DefaultsAreThePlatforms)
{
    EXPECT_TRUE(Application->GetShowHint());
    EXPECT_EQ(Application->GetHintPause(), 500);
    EXPECT_EQ(Application->GetHintShortPause(), 50);
    EXPECT_EQ(Application->GetHintHidePause(), 2500);
    EXPECT_EQ(Application->GetHintColor(), clInfoBk);
    // A refused negative value throws and leaves the old value in place, which the checks below
    // confirm.
    EXPECT_THROW(Application->SetHintShortPause(-1), ERangeError);
    EXPECT_THROW(Application->SetHintHidePause(-1), ERangeError);
    EXPECT_EQ(Application->GetHintShortPause(), 50);
    EXPECT_EQ(Application->GetHintHidePause(), 2500);
}

TEST_F(ApplicationHintsTest, TheShortHintShowsBelowTheCursorAfterHintPauseAndNotBefore)
{
    MoveTo(*FSave);
    ExpectShownAfter(500, u"Zapisz");
    THintWindow* window = Application->HintWindow();
    const TPoint cursor = FSave->ClientToScreen({ 50, 15 });
    // The expected size comes from the window's own measurement, with the screen width as the
    // widest the hint may be.
    const TRect measured = window->CalcHintRect(Screen->Width(), u"Zapisz", nullptr);
    // The hint's top left sits at the cursor's x and 20 pixels below the cursor's y.
    EXPECT_EQ(window->GetBoundsRect(), Bounds(cursor.X, cursor.Y + 20, measured.Width(), measured.Height()));
    EXPECT_EQ(window->GetColor(), clInfoBk);
    EXPECT_EQ(Application->GetHint(), u"Zapisuje rysunek");
}

TEST_F(ApplicationHintsTest, HintShowCarriesTheHintAboutToShow)
{
    THintInfo seen;
    // The handler only copies the info and leaves Result at 0, so the platform goes on and shows
    // the hint.
    FSave->OnHintShow = [&](THintInfo& info, LRESULT&) { seen = info; };
    Application->SetHintColor(clYellow);
    MoveTo(*FSave);
    AdvanceClock(500);

    EXPECT_EQ(seen.HintControl, FSave);
    EXPECT_EQ(seen.HintWindowClass, &THintWindow::ClassInfo());
    EXPECT_EQ(seen.HintStr, u"Zapisz");
    const TPoint cursor = FSave->ClientToScreen({ 50, 15 });
    // By default the cursor rect is the whole client rect and CursorPos is in client coordinates,
    // while HintPos is in screen coordinates.
    EXPECT_EQ(seen.CursorRect, FSave->GetClientRect());
    EXPECT_EQ(seen.CursorPos, (TPoint { 50, 15 }));
    EXPECT_EQ(seen.HintPos, (TPoint { cursor.X, cursor.Y + 20 }));
    EXPECT_EQ(seen.HintMaxWidth, Screen->Width());
    // The application's hint colour reaches the THintInfo and, as the last check shows, the window
    // too.
    EXPECT_EQ(seen.HintColor, clYellow);
    EXPECT_EQ(seen.HideTimeout, 2500);
    EXPECT_EQ(seen.ReshowTimeout, 0);
    EXPECT_EQ(ShownHint(), u"Zapisz") << "the platform's handling leaves Result 0";
    EXPECT_EQ(Application->HintWindow()->GetColor(), clYellow);
}

TEST_F(ApplicationHintsTest, HintShowResultOtherThanZeroCancelsTheHint)
{
    // Any Result other than zero cancels the hint.
    FSave->OnHintShow = [](THintInfo&, LRESULT& result) { result = 1; };
    MoveTo(*FSave);
    AdvanceClock(500);
    EXPECT_EQ(ShownHint(), u"");

    FLog.clear();
    AdvanceClock(5000);
    // Waiting 5000 ms logs no new hintshow, so a cancelled hint does not retry on its own.
    EXPECT_EQ(FLog, Log {}) << "a cancelled hint is not asked for again until the mouse moves";
    EXPECT_EQ(ShownHint(), u"");
}

TEST_F(ApplicationHintsTest, OnShowHintChangesOrRefusesTheHint)
{
    Application->OnShowHint = [](String& hintStr, bool& canShow, THintInfo& info) {
        // Refuses every control but Save and swaps the text for the hint it allows.
        canShow = info.HintControl->GetName() == u"Save";
        hintStr = u"Zapisz jako…";
    };
    MoveTo(*FSave);
    AdvanceClock(500);
    EXPECT_EQ(ShownHint(), u"Zapisz jako…");

    MoveTo(*FOpen);
    // Waiting well past the pause shows that Open's hint never appears, rather than only appearing
    // late.
    AdvanceClock(5000);
    EXPECT_EQ(ShownHint(), u"");
}

// A hint window subclass that a THintInfo can ask for in place of the default class.
class TOtherHintWindow : public THintWindow {
    KELVO_CLASS(TOtherHintWindow, THintWindow)

    explicit TOtherHintWindow(TComponent* owner) : THintWindow(owner) {}
};
KELVO_DEFINE_CLASS(TOtherHintWindow, THintWindow)

TEST_F(ApplicationHintsTest, AHintWindowClassAskedForInTheHintInfoReplacesTheWindow)
{
    FSave->OnHintShow = [](THintInfo& info, LRESULT&) { info.HintWindowClass = &TOtherHintWindow::ClassInfo(); };
    // TForm is not a hint window class, so the application falls back to its own class for Open.
    FOpen->OnHintShow = [](THintInfo& info, LRESULT&) { info.HintWindowClass = &TForm::ClassInfo(); };
    MoveTo(*FSave);
    AdvanceClock(500);
    EXPECT_TRUE(Application->HintWindow()->Is<TOtherHintWindow>());

    MoveTo(*FOpen);
    // Only the short pause applies here, because Save's hint was showing just before.
    AdvanceClock(50);
    EXPECT_EQ(ShownHint(), u"Otwórz");
    EXPECT_EQ(&Application->HintWindow()->ClassType(), &THintWindow::ClassInfo())
        << "a class that makes no hint windows gives the application's own";
}

// Which hint shows for a child of a panel, by what the two have.
struct TParentHintCase {
    const char* Name;
    const char16_t* ChildHint;
    bool ChildShowHint;
    bool PanelShowHint;
    const char16_t* Shown;
    const char* AskedControl;
};

const TParentHintCase kParentHintCases[] = {
    { "child with its own hint", u"Kreska", true, true, u"Kreska", "Line" },
    { "child without a hint takes the panel's", u"", true, true, u"Narzędzia", "Tools" },
    { "child that shows no hints takes the panel's", u"Kreska", false, true, u"Narzędzia", "Tools" },
    { "neither shows a hint", u"", true, false, u"", "" },
};

class ApplicationParentHints : public ApplicationHintsTest, public ::testing::WithParamInterface<TParentHintCase> {};

TEST_P(ApplicationParentHints, TheFirstControlUpTheChainWithAHintShowsIt)
{
    const TParentHintCase& c = GetParam();
    auto* panel = Add<TWindowedProbe>(FForm, u"Tools", Rect(10, 60, 210, 160), u"Narzędzia|Pasek narzędzi");
    panel->SetShowHint(c.PanelShowHint);
    // A windowless child inside the windowed panel, so the search for a hint climbs from a
    // TControl to a TWinControl.
    auto* line = Add<TWindowlessProbe>(panel, u"Line", Rect(10, 10, 60, 40), c.ChildHint);
    line->SetShowHint(c.ChildShowHint);
    // Clears what the setup logged, so only the move and the wait below are checked.
    FLog.clear();

    MoveTo(*line);
    AdvanceClock(500);

    EXPECT_EQ(ShownHint(), String(c.Shown));
    // Only the innermost control logs an enter; the panel under it logs none.
    Log expected { "Line enter" };
    // CM_HINTSHOW goes to the control whose hint is used, and to no control when no hint is found.
    if (*c.AskedControl) expected.push_back(std::string(c.AskedControl) + " hintshow");
    EXPECT_EQ(FLog, expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplicationParentHints, ::testing::ValuesIn(kParentHintCases), CaseName());

TEST_F(ApplicationHintsTest, AnotherControlWithinTheShortPauseShowsItsHintAfterHintShortPause)
{
    MoveTo(*FSave);
    AdvanceClock(500);
    ASSERT_EQ(ShownHint(), u"Zapisz");

    MoveTo(*FOpen);
    // The hint goes as soon as the mouse leaves its control, before the short pause for the next
    // one starts.
    EXPECT_EQ(ShownHint(), u"") << "leaving the control takes its hint away";
    ExpectShownAfter(50, u"Otwórz");
}

TEST_F(ApplicationHintsTest, MovingOntoAControlWithoutAHintCancelsSoTheNextWaitsTheFullPause)
{
    MoveTo(*FSave);
    AdvanceClock(500);
    // The form's own area has no hint, so the quick reshow is dropped and Open waits the full 500
    // ms.
    MoveToScreen(FForm->ClientToScreen({ 150, 150 }));
    EXPECT_EQ(ShownHint(), u"");

    MoveTo(*FOpen);
    ExpectShownAfter(500, u"Otwórz");
}

TEST_F(ApplicationHintsTest, MovesWithinTheControlDoNotPutTheHintOff)
{
    MoveTo(*FSave);
    AdvanceClock(300);
    // A move that stays inside Save does not restart the count, so the hint shows at 300 + 200 =
    // 500 ms.
    MoveToScreen(FSave->ClientToScreen({ 5, 5 }));
    AdvanceClock(200);
    EXPECT_EQ(ShownHint(), u"Zapisz");
}

TEST_F(ApplicationHintsTest, TheHintHidesAfterHintHidePauseAndStaysHiddenOnTheSameControl)
{
    MoveTo(*FSave);
    AdvanceClock(500);
    // The hide pause counts from when the hint showed: still visible at 2499 ms and gone at 2500
    // ms.
    AdvanceClock(2499);
    EXPECT_EQ(ShownHint(), u"Zapisz");
    AdvanceClock(1);
    EXPECT_EQ(ShownHint(), u"");

    // Once a hint has hidden on its own, moving within the same control does not bring it back.
    MoveToScreen(FSave->ClientToScreen({ 5, 5 }));
    AdvanceClock(5000);
    EXPECT_EQ(ShownHint(), u"");
}

TEST_F(ApplicationHintsTest, LeavingANarrowedCursorRectHidesTheHintAndAsksAgain)
{
    // Like a list box that gives each item its own hint.
    FSave->OnHintShow = [](THintInfo& info, LRESULT&) {
        // CursorPos is in client coordinates, so x below 50 is the left half of Save's 100 pixel
        // width.
        const bool left = info.CursorPos.X < 50;
        info.CursorRect = left ? Rect(0, 0, 50, 30) : Rect(50, 0, 100, 30);
        info.HintStr = left ? u"Lewa" : u"Prawa";
    };
    MoveToScreen(FSave->ClientToScreen({ 20, 15 }));
    AdvanceClock(500);
    EXPECT_EQ(ShownHint(), u"Lewa");

    // (30, 15) is still inside the narrowed rect (0, 0, 50, 30), so the hint stays.
    MoveToScreen(FSave->ClientToScreen({ 30, 15 }));
    EXPECT_EQ(ShownHint(), u"Lewa");
    // (70, 15) is outside that rect, so the hint hides and is asked for again; the short pause of
    // 50 ms applies because a hint was just showing.
    MoveToScreen(FSave->ClientToScreen({ 70, 15 }));
    EXPECT_EQ(ShownHint(), u"");
    ExpectShownAfter(50, u"Prawa");
}

// A kind of input, as a pair of actions that press and release at a screen point.
struct TCancelCase {
    const char* Name;
    std::function<void(TPoint)> Press;
    std::function<void(TPoint)> Release;
};

const TCancelCase kCancelCases[] = {
    { "a key", [](TPoint) { InjectKeyDown(VK_SHIFT); }, [](TPoint) { InjectKeyUp(VK_SHIFT); } },
    { "a left click", [](TPoint at) { InjectMouseDown(mbLeft, at); }, [](TPoint at) { InjectMouseUp(mbLeft, at); } },
    { "a right click", [](TPoint at) { InjectMouseDown(mbRight, at); }, [](TPoint at) { InjectMouseUp(mbRight, at); } },
};

class ApplicationHintCancel : public ApplicationHintsTest, public ::testing::WithParamInterface<TCancelCase> {};

TEST_P(ApplicationHintCancel, InputTakesTheHintAwayUntilTheMouseMovesAgain)
{
    MoveTo(*FSave);
    AdvanceClock(500);
    ASSERT_EQ(ShownHint(), u"Zapisz");

    // Presses right at the cursor, the middle of Save.
    const TPoint at = FSave->ClientToScreen({ 50, 15 });
    GetParam().Press(at);
    Application->ProcessMessages();
    EXPECT_EQ(ShownHint(), u"");
    // The hint stays away even after 5000 ms with the input still held.
    AdvanceClock(5000);
    EXPECT_EQ(ShownHint(), u"");
    GetParam().Release(at);
    Application->ProcessMessages();

    // Moving a single pixel counts as a new move and starts the full 500 ms pause again.
    MoveToScreen(FSave->ClientToScreen({ 51, 15 }));
    ExpectShownAfter(500, u"Zapisz");
}

INSTANTIATE_TEST_SUITE_P(Cases, ApplicationHintCancel, ::testing::ValuesIn(kCancelCases), CaseName());

TEST_F(ApplicationHintsTest, InputWhileAHintIsDueCancelsIt)
{
    MoveTo(*FSave);
    AdvanceClock(300);
    // The key arrives 300 ms into the 500 ms wait, so the hint that was due never shows.
    InjectKeyDown('A');
    InjectKeyUp('A');
    Application->ProcessMessages();
    AdvanceClock(5000);
    EXPECT_EQ(ShownHint(), u"");
}

TEST_F(ApplicationHintsTest, CancelHintAndShowHintOffTakeTheHintAway)
{
    MoveTo(*FSave);
    AdvanceClock(500);
    Application->CancelHint();
    EXPECT_EQ(ShownHint(), u"");

    MoveTo(*FOpen);
    AdvanceClock(500);
    ASSERT_EQ(ShownHint(), u"Otwórz");
    // Switching hints off frees the hint window outright instead of just hiding it.
    Application->SetShowHint(false);
    EXPECT_EQ(Application->HintWindow(), nullptr);
    MoveTo(*FSave);
    AdvanceClock(5000);
    Application->SetShowHint(true);
    // Nothing was queued during the 5000 ms with hints off, so switching them back on shows
    // nothing.
    EXPECT_EQ(ShownHint(), u"") << "no hint came due while hints were off";
}

TEST_F(ApplicationHintsTest, ActivateHintShowsTheHintAtOnce)
{
    // Shows the hint for the control at that screen point without any pause, and it still hides
    // after the 2500 ms hide pause.
    Application->ActivateHint(FOpen->ClientToScreen({ 10, 10 }));
    EXPECT_EQ(ShownHint(), u"Otwórz");
    AdvanceClock(2500);
    EXPECT_EQ(ShownHint(), u"");
}

TEST_F(ApplicationHintsTest, MouseEnterAndLeaveFollowTheInnermostControlInOrder)
{
    auto* line = Add<TWindowlessProbe>(FForm, u"Line", Rect(10, 60, 60, 90), u"");
    FLog.clear();

    MoveToScreen(FForm->ClientToScreen({ 150, 150 }));
    MoveTo(*FSave);
    // A move within Save logs nothing, so enter and leave come only on a change of control.
    MoveToScreen(FSave->ClientToScreen({ 1, 1 }));
    MoveTo(*line);
    MoveTo(*FOpen);

    EXPECT_EQ(FLog, (Log { "Form enter", "Form leave", "Save enter", "Save leave", "Line enter", "Line leave",
                           "Open enter" }));
}

TEST_F(ApplicationHintsTest, TheIdleStepFindsTheControlTheMouseLeftWhileAHookTookItsMoves)
{
    MoveTo(*FSave);
    FLog.clear();
    {
        // As while a pop-up list holds the mouse.
        THookGuard swallow(WH_MOUSE, [](Integer, WPARAM, LPARAM) -> LRESULT { return 1; });
        MoveTo(*FOpen);
        EXPECT_EQ(FLog, Log {}) << "the application saw no move";
        // HandleMessage runs the idle step, which finds the control now under the mouse and sends
        // the leave and enter that the move would have sent.
        Application->HandleMessage();
    }
    EXPECT_EQ(FLog, (Log { "Save leave", "Open enter" }));
    Application->HandleMessage();
    // A second idle step with the mouse in place adds no entries.
    EXPECT_EQ(FLog.size(), 2u) << "nothing new while the mouse stays";
}

TEST_F(ApplicationHintsTest, HintIsTheLongHintOfTheControlUnderTheMouse)
{
    Log hints;
    // OnHint fires on each change of the application's hint, not on each move.
    Application->OnHint = [&](TObject*) { hints.push_back(StringToUtf8(Application->GetHint())); };
    auto* plain = Add<TWindowedProbe>(FForm, u"Plain", Rect(10, 60, 60, 90), u"Bez kreski");

    MoveTo(*FSave);
    MoveToScreen(FSave->ClientToScreen({ 1, 1 }));
    MoveTo(*plain);
    MoveToScreen(FForm->ClientToScreen({ 150, 150 }));

    // Save gives its long part, Plain has no bar so its whole hint counts as the long part, and
    // the bare form gives an empty hint.
    EXPECT_EQ(hints, (Log { "Zapisuje rysunek", "Bez kreski", "" }));
}

TEST_F(ApplicationHintsTest, AControlFreedWhileItsHintIsDueOrShownIsForgotten)
{
    MoveTo(*FSave);
    AdvanceClock(200);
    // Freeing the control while its hint is due cancels it instead of showing a hint for a control
    // that is gone.
    delete FSave;
    AdvanceClock(5000);
    EXPECT_EQ(ShownHint(), u"");

    MoveTo(*FOpen);
    AdvanceClock(500);
    ASSERT_EQ(ShownHint(), u"Otwórz");
    // Freeing the control whose hint shows hides that hint at once.
    delete FOpen;
    EXPECT_EQ(ShownHint(), u"");
    // Later moves and timers must not reach the freed controls.
    MoveToScreen(FForm->ClientToScreen({ 150, 150 }));
    AdvanceClock(5000);
}

struct TSplitCase {
    const char* Name;
    const char16_t* Hint;
    const char16_t* Short;
    const char16_t* Long;
};

// The hint is split at its first bar only; with no bar, both parts are the whole text; spaces
// around the bar are kept.
const TSplitCase kSplitCases[] = {
    { "both parts", u"Zapisz|Zapisuje rysunek", u"Zapisz", u"Zapisuje rysunek" },
    { "no bar", u"Zapisz", u"Zapisz", u"Zapisz" },
    { "split at the first bar", u"a|b|c", u"a", u"b|c" },
    { "empty long part", u"Zapisz|", u"Zapisz", u"" },
    { "blanks are kept", u" a | b ", u" a ", u" b " },
    { "empty", u"", u"", u"" },
};

class HintSplit : public ::testing::TestWithParam<TSplitCase> {};

TEST_P(HintSplit, ShortAndLongHint)
{
    const TSplitCase& c = GetParam();
    EXPECT_EQ(GetShortHint(c.Hint), String(c.Short));
    EXPECT_EQ(GetLongHint(c.Hint), String(c.Long));
}

INSTANTIATE_TEST_SUITE_P(Cases, HintSplit, ::testing::ValuesIn(kSplitCases), CaseName());

} // namespace
