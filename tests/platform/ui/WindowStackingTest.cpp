/*
 * Tests how top-level windows stack on the composed screen. Borderless forms and top-most pop-ups,
 * each in one colour, are placed so they overlap. Each check reads a pixel from ComposeScreen or
 * asks WindowFromPoint which window the mouse would find. Pop-ups are shown through SetWindowPos
 * with HWND_TOPMOST and SWP_NOACTIVATE, so they never take activation from the forms.
 */
#include "platform/ui/WindowStacking.h"

#include "platform/graphics/Surface.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Input.h"
#include "platform/ui/WindowPos.h"

#include "FormsUnitFixture.h"
#include "TestOutput.h"

#include <gtest/gtest.h>

namespace {

// A borderless top-most tool window in one colour, as a pop-up list is made.
class TTestPopup : public TCustomControl {
    KELVO_CLASS(TTestPopup, TCustomControl)

    TTestPopup(TComponent* owner, TColor color) : TCustomControl(owner)
    {
        // Starts hidden so that it first appears when Popup shows it with SetWindowPos.
        SetVisible(false);
        SetParentColor(false);
        SetColor(color);
    }

protected:
    void CreateParams(TCreateParams& params) override
    {
        inherited::CreateParams(params);
        // The style is replaced outright by a bare WS_POPUP, while the extended style keeps what
        // was inherited and adds the topmost and tool-window bits.
        params.Style = WS_POPUP;
        params.ExStyle |= WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
    }
    void Paint() override
    {
        // Fills the whole client area, so any pixel read inside the pop-up gives its colour.
        Canvas().Brush().SetColor(GetColor());
        Canvas().FillRect(GetClientRect());
    }
};

KELVO_DEFINE_CLASS(TTestPopup, TCustomControl)

class WindowStackingTest : public FormsUnitFixture {
protected:
    TForm* PlainForm(const TRect& bounds, TColor color)
    {
        auto* form = new TForm(Application);
        form->SetBorderStyle(bsNone);
        form->SetBoundsRect(bounds);
        form->SetColor(color);
        return form;
    }

    TTestPopup* Popup(const TRect& bounds, TColor color)
    {
        auto* popup = new TTestPopup(Application, color);
        popup->SetBoundsRect(bounds);
        // Passes the bounds again and shows the pop-up at the top of the topmost layer without
        // activating it.
        SetWindowPos(popup->GetHandle(), HWND_TOPMOST, bounds.Left, bounds.Top, bounds.Width(), bounds.Height(),
            SWP_NOACTIVATE | SWP_SHOWWINDOW);
        return popup;
    }

    // Composes the whole screen on each call, so every read reflects the current stacking.
    static TColor ScreenPixel(TPoint point) { return ComposeScreen()->Pixel(point.X, point.Y); }
};

TEST_F(WindowStackingTest, APopupStaysAboveFormsActivatedAfterIt)
{
    TForm* below = PlainForm(Bounds(20, 20, 200, 150), clBlue);
    below->Show();
    TTestPopup* popup = Popup(Bounds(120, 60, 150, 80), clYellow);
    TForm* later = PlainForm(Bounds(200, 100, 200, 150), clGreen);
    later->Show();
    ASSERT_EQ(Screen->ActiveForm(), later);

    // The pop-up covers 120..270 x 60..140 and later covers 200..400 x 100..250. So (210,110) lies
    // in both, (130,70) lies only under below and the pop-up, and (300,200) lies only in later.
    EXPECT_EQ(ScreenPixel({ 210, 110 }), clYellow) << "the pop-up covers the form that became active after it";
    EXPECT_EQ(ScreenPixel({ 130, 70 }), clYellow);
    EXPECT_EQ(ScreenPixel({ 300, 200 }), clGreen);
    EXPECT_EQ(WindowFromPoint({ 210, 110 }), popup->GetHandle()) << "the mouse finds the pop-up first";
    EXPECT_TRUE(WriteScreenForViewing("WindowStacking-popup-above-forms.png"));

    SetWindowPos(popup->GetHandle(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(GetWindowLongW(popup->GetHandle(), GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
    EXPECT_EQ(ScreenPixel({ 130, 70 }), clYellow) << "still above the forms of its own layer";
    // The new form style takes effect once the window is recreated.
    later->SetFormStyle(fsStayOnTop);
    later->RecreateWnd();
    EXPECT_EQ(ScreenPixel({ 210, 110 }), clGreen) << "a stay-on-top form lies above a pop-up that left the top layer";
}

TEST_F(WindowStackingTest, TheLastRaisedPopupLiesOnTop)
{
    TTestPopup* first = Popup(Bounds(50, 50, 100, 100), clRed);
    TTestPopup* second = Popup(Bounds(100, 100, 100, 100), clLime);
    EXPECT_EQ(ScreenPixel({ 120, 120 }), clLime) << "made later, lies higher";

    // Both pop-ups contain (120,120), since first spans 50..150 and second spans 100..200; raising
    // first again puts it above second.
    SetWindowPos(first->GetHandle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(ScreenPixel({ 120, 120 }), clRed);
    // The list runs bottom first, so back() is the window on top.
    std::vector<TWinControl*> order = TopLevelWindowsBottomUp();
    ASSERT_EQ(order.size(), 2u);
    EXPECT_EQ(order.back(), first);

    SetWindowPos(first->GetHandle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(ScreenPixel({ 120, 120 }), clLime);
    EXPECT_EQ(TopLevelWindowsBottomUp().front(), first);
    second->Hide();
    EXPECT_EQ(TopLevelWindowsBottomUp(), (std::vector<TWinControl*> { first })) << "hidden windows are not stacked";
}

TEST_F(WindowStackingTest, AHintWindowLetsTheMouseThrough)
{
    TForm* form = PlainForm(Bounds(20, 20, 200, 150), clBlue);
    form->Show();
    auto* hint = new THintWindow(Application);
    hint->ActivateHint(Bounds(40, 40, 80, 20), u"Hint");
    // Checked first, so the mouse check below is made where the hint really lies.
    ASSERT_EQ(ScreenPixel({ 110, 45 }), ColorToRGB(clInfoBk));
    EXPECT_EQ(WindowFromPoint({ 110, 45 }), form->GetHandle());
}

} // namespace
