/*
 * Tests SetWindowPos and ShowWindow on a shown form whose two child windows the fixture builds
 * again for each test. The flag cases check that each SWP_NO* flag keeps its own part of the
 * window unchanged. HWND_TOP, HWND_BOTTOM, the show and hide flags, SWP_FRAMECHANGED and the
 * topmost places act on the form's control list, the visibility, the client area and the extended
 * style. Top-level windows shown with and without activation are checked for which form ends up
 * active and which window holds the focus. Handles that name no window make both calls answer
 * false.
 */
#include "platform/ui/WindowPos.h"

#include "platform/ui/Focus.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"

#include "FormsUnitFixture.h"
#include "WindowTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class WindowPosTest : public FormsUnitFixture {
protected:
    // Both children start at (10,10) with size 50x20, and FChildren[0] is parented first; the
    // z-order checks expect it at Controls(0).
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        FForm = new TForm(Application);
        FForm->Show();
        for (TWinControl*& child : FChildren) {
            child = new TWinControl(FForm);
            child->SetBounds(10, 10, 50, 20);
            child->SetParent(FForm);
        }
    }

    TForm* FForm { nullptr };
    TWinControl* FChildren[2] {};
};

TEST_F(WindowPosTest, FlagsSayWhatIsLeftAlone)
{
    struct TCase {
        const char* Name;
        Cardinal Flags;
        TRect Expected;
    };
    const TCase cases[] = {
        { "move and size", SWP_NOZORDER, Bounds(5, 6, 70, 80) },
        { "size only", SWP_NOZORDER | SWP_NOMOVE, Bounds(10, 10, 70, 80) },
        { "move only", SWP_NOZORDER | SWP_NOSIZE, Bounds(5, 6, 50, 20) },
        { "neither", SWP_NOZORDER | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE, Bounds(10, 10, 50, 20) },
    };
    for (const TCase& c : cases) {
        // Each case starts again from (10,10,50,20) and always asks for (5,6,70,80), so the flags
        // choose which half is taken; with SWP_NOMOVE the old 10,10 stays and the new 70x80 size
        // is used.
        FChildren[0]->SetBounds(10, 10, 50, 20);
        ASSERT_TRUE(SetWindowPos(FChildren[0]->GetHandle(), 0, 5, 6, 70, 80, c.Flags));
        EXPECT_EQ(FChildren[0]->GetBoundsRect(), c.Expected) << c.Name;
        EXPECT_EQ(FForm->Controls(0), FChildren[0]) << c.Name << ": the z-order is left alone";
    }
    // A handle that names no window makes the call fail.
    EXPECT_FALSE(SetWindowPos(987654321, 0, 0, 0, 0, 0, SWP_NOZORDER));
}

TEST_F(WindowPosTest, TheZOrderShowingAndHidingFollowTheFlags)
{
    // No move and no size, so only the z-order or the visibility can change.
    const Cardinal keep = SWP_NOMOVE | SWP_NOSIZE;
    SetWindowPos(FChildren[0]->GetHandle(), HWND_TOP, 0, 0, 0, 0, keep);
    // The control list runs bottom to top, so HWND_TOP puts the child at the last index and
    // HWND_BOTTOM puts it at index 0.
    EXPECT_EQ(FForm->Controls(FForm->ControlCount() - 1), FChildren[0]);
    SetWindowPos(FChildren[0]->GetHandle(), HWND_BOTTOM, 0, 0, 0, 0, keep);
    EXPECT_EQ(FForm->Controls(0), FChildren[0]);

    SetWindowPos(FChildren[1]->GetHandle(), 0, 0, 0, 0, 0, keep | SWP_NOZORDER | SWP_HIDEWINDOW);
    EXPECT_FALSE(FChildren[1]->GetVisible());
    SetWindowPos(FChildren[1]->GetHandle(), 0, 0, 0, 0, 0, keep | SWP_NOZORDER | SWP_SHOWWINDOW);
    EXPECT_TRUE(FChildren[1]->GetVisible());
}

TEST_F(WindowPosTest, FrameChangedSendsCalcSizeAgain)
{
    Integer calcs = 0;
    bool framed = false;
    TWinControl& child = *FChildren[0];
    const TWndMethod inherited = child.WindowProc;
    // Wraps the inherited procedure. After it computes the client rectangle for WM_NCCALCSIZE, the
    // wrapper moves rgrc[0].Top down 5 pixels while framed is set.
    child.WindowProc = [&](TMessage& message) {
        inherited(message);
        if (message.Msg != WM_NCCALCSIZE) return;
        ++calcs;
        if (framed) reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam)->rgrc[0].Top += 5;
    };
    framed = true;
    // The 20-pixel height still comes from the first frame calculation, made before framed was
    // set.
    EXPECT_EQ(child.ClientHeight(), 20) << "nothing asked for the frame yet";
    // SWP_FRAMECHANGED alone brings one more WM_NCCALCSIZE. The 20 high minus the 5-pixel frame
    // gives 15, and the client origin moves from the form's client (10,10) to (10,15).
    SetWindowPos(child.GetHandle(), 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    EXPECT_EQ(calcs, 1);
    EXPECT_EQ(child.ClientHeight(), 15);
    EXPECT_EQ(child.ClientOrigin(), FForm->ClientToScreen(Point(10, 15)));
    // Restored before calcs and framed, which the lambda holds by reference, go out of scope.
    child.WindowProc = inherited;
}

// A top-level window shown each way, while a child of the shown form has the focus.
TEST_F(WindowPosTest, ShowingWithoutActivationLeavesTheActiveFormAndTheFocus)
{
    struct TCase {
        const char* Name;
        bool Form;
        std::function<void(HWND)> Show;
        bool Activates;
    };
    const Cardinal keep = SWP_NOMOVE | SWP_NOSIZE;
    const TCase cases[] = {
        { "SW_SHOWNOACTIVATE, a form", true, [](HWND h) { ShowWindow(h, SW_SHOWNOACTIVATE); }, false },
        { "SW_SHOWNA, a form", true, [](HWND h) { ShowWindow(h, SW_SHOWNA); }, false },
        { "SWP_NOACTIVATE, a form", true, [=](HWND h) { SetWindowPos(h, HWND_TOP, 0, 0, 0, 0, keep | SWP_NOACTIVATE | SWP_SHOWWINDOW); }, false },
        { "SWP_NOACTIVATE, a pop-up", false, [=](HWND h) { SetWindowPos(h, HWND_TOPMOST, 0, 0, 0, 0, keep | SWP_NOACTIVATE | SWP_SHOWWINDOW); }, false },
        { "SW_SHOWNOACTIVATE, a pop-up", false, [](HWND h) { ShowWindow(h, SW_SHOWNOACTIVATE); }, false },
        { "SW_SHOW, a pop-up", false, [](HWND h) { ShowWindow(h, SW_SHOW); }, false },
        { "SW_SHOW, a form", true, [](HWND h) { ShowWindow(h, SW_SHOW); }, true },
    };
    for (const TCase& c : cases) {
        FChildren[0]->SetFocus();
        // Forms are new top-level TForms and pop-ups are TPopupLog windows with the WS_POPUP
        // style; both start hidden so that Show is what makes them appear.
        TWinControl* window = c.Form ? static_cast<TWinControl*>(new TForm(Application)) : new TPopupLog(Application);
        window->SetVisible(false);
        c.Show(window->GetHandle());
        EXPECT_TRUE(window->GetVisible()) << c.Name;
        // Only SW_SHOW on a form takes activation; in every other case the first form stays active
        // and its child keeps the focus.
        EXPECT_EQ(GetActiveWindow() == FForm->GetHandle(), !c.Activates) << c.Name;
        EXPECT_EQ(GetFocus() == FChildren[0]->GetHandle(), !c.Activates) << c.Name;
        delete window;
        // Whichever way the window was shown, deleting it leaves FForm as the screen's active
        // form.
        EXPECT_EQ(Screen->ActiveForm(), FForm) << c.Name;
    }
}

TEST_F(WindowPosTest, AFormShownInactiveComesForwardWhenTheActiveOneHides)
{
    auto* second = new TForm(Application);
    // Shown without activation, second goes below the forms shown before it.
    ShowWindow(second->GetHandle(), SW_SHOWNOACTIVATE);
    auto* third = new TForm(Application);
    third->Show();
    third->Hide();
    EXPECT_EQ(Screen->ActiveForm(), FForm) << "the inactive one went below the forms shown before it";
    // With FForm and third hidden, the inactive form shown earlier becomes active.
    FForm->Hide();
    EXPECT_EQ(Screen->ActiveForm(), second);
    EXPECT_FALSE(ShowWindow(12345678, SW_SHOW));
    // ShowWindow answers with the visibility the window had before the call.
    EXPECT_TRUE(ShowWindow(second->GetHandle(), SW_HIDE)) << "answers that it was visible";
    EXPECT_FALSE(second->GetVisible());
}

TEST_F(WindowPosTest, TheTopmostPlacesSetAndClearTheTopmostStyle)
{
    auto* popup = new TPopupLog(Application);
    const HWND handle = popup->GetHandle();
    const Cardinal keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    // On a pop-up, HWND_TOPMOST sets WS_EX_TOPMOST and HWND_NOTOPMOST clears it again.
    SetWindowPos(handle, HWND_TOPMOST, 0, 0, 0, 0, keep);
    EXPECT_NE(GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    SetWindowPos(handle, HWND_NOTOPMOST, 0, 0, 0, 0, keep);
    EXPECT_EQ(GetWindowLongW(handle, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    SetWindowPos(FChildren[0]->GetHandle(), HWND_TOPMOST, 0, 0, 0, 0, keep);
    EXPECT_EQ(GetWindowLongW(FChildren[0]->GetHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0) << "a child has no topmost layer";
    EXPECT_EQ(FForm->Controls(FForm->ControlCount() - 1), FChildren[0]) << "but comes to the top of its siblings";
}

} // namespace
