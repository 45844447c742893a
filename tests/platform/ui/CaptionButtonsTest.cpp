/*
 * Tests the caption buttons that the platform draws and handles on a form: which buttons a border
 * style and set of border icons give, what WM_NCHITTEST reports at their middles, what the frame
 * surface paints, and what a click on close, maximise or minimise does to visibility, window
 * state, bounds, activation and focus, along with Alt+F4. Points are given in window coordinates
 * and turned into screen points from the form's left and top; ClickCaption injects a press and a
 * release, each followed by ProcessMessages. Pixels are read from the frame surface after
 * UpdateAllWindows so painting is current. The monitor tests set a 1024 x 768 display with a work
 * area 740 high and reset it at the end.
 */
#include "ShownFormFixture.h"
#include "TestOutput.h"

#include "platform/graphics/Surface.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Input.h"
#include "platform/ui/Painting.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowSurface.h"

#include <gtest/gtest.h>

namespace {

// Window coordinates of the caption buttons' middles on a 300 pixels wide form
// with a 4 pixel frame: close, maximise, minimise.
constexpr TPoint kCloseButton { 286, 13 };
constexpr TPoint kMaxButton { 268, 13 };
constexpr TPoint kMinButton { 252, 13 };

class CaptionButtonsTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FForm->SetCaption(u"Okno");
    }

    // Window coordinates count from the outer top left of the form, frame included.
    TPoint OnScreen(TPoint inWindow) const { return { FForm->GetLeft() + inWindow.X, FForm->GetTop() + inWindow.Y }; }

    LRESULT HitTest(TPoint inWindow) const
    {
        const TPoint screen = OnScreen(inWindow);
        // WM_NCHITTEST takes a screen point packed into LPARAM.
        return SendMessage(FForm->GetHandle(), WM_NCHITTEST, 0, MAKELPARAM(screen.X, screen.Y));
    }

    void ClickCaption(TPoint pressAt, TPoint releaseAt)
    {
        InjectMouseDown(mbLeft, OnScreen(pressAt));
        Application->ProcessMessages();
        InjectMouseUp(mbLeft, OnScreen(releaseAt));
        Application->ProcessMessages();
    }

    // Whether the maximise button's top left corner, found left and up from its
    // middle while it still hits, shows the shadow of a sunken face.
    bool MaxButtonLooksSunken() const
    {
        // Steps left, then up, while the next pixel still hits the maximise button, ending on the
        // top-left pixel of its hit area.
        TPoint corner = kMaxButton;
        while (HitTest({ corner.X - 1, corner.Y }) == HTMAXBUTTON) --corner.X;
        while (HitTest({ corner.X, corner.Y - 1 }) == HTMAXBUTTON) --corner.Y;
        UpdateAllWindows();
        const TSurface* frame = FrameSurface(FForm->GetHandle());
        // With no frame surface the button counts as not sunken.
        return frame && frame->Pixel(corner.X, corner.Y) == ColorToRGB(clBtnShadow);
    }

    // Pixels of Color in the 16 x 14 button around Middle, as the frame surface holds them.
    Integer GlyphPixels(TPoint middle, TColor color) const
    {
        UpdateAllWindows();
        const TSurface* frame = FrameSurface(FForm->GetHandle());
        Integer count = 0;
        // Counts the 12 x 10 pixels from Middle minus (6, 5) to Middle plus (5, 4).
        for (Integer y = middle.Y - 5; y < middle.Y + 5; ++y)
            for (Integer x = middle.X - 6; x < middle.X + 6; ++x)
                if (frame && frame->Pixel(x, y) == ColorToRGB(color)) ++count;
        return count;
    }
};

struct TIconCase {
    const char* Name;
    TFormBorderStyle Style;
    TBorderIcons Icons;
    // What the middles of close, maximise and minimise hit.
    LRESULT Close, Max, Min;
};

TEST_F(CaptionButtonsTest, TheBorderIconsAndStyleGiveTheButtonsDrawnAndHit)
{
    const TBorderIcons all { biSystemMenu, biMinimize, biMaximize };
    const TIconCase cases[] = {
        { "sizeable, every icon", bsSizeable, all, HTCLOSE, HTMAXBUTTON, HTMINBUTTON },
        { "single, every icon", bsSingle, all, HTCLOSE, HTMAXBUTTON, HTMINBUTTON },
        // The minimise button is there, disabled: the caption under it.
        { "system menu and maximise", bsSizeable, { biSystemMenu, biMaximize }, HTCLOSE, HTMAXBUTTON, HTCAPTION },
        { "system menu only", bsSizeable, { biSystemMenu }, HTCLOSE, HTCAPTION, HTCAPTION },
        { "no system menu: no buttons", bsSizeable, { biMinimize, biMaximize }, HTCAPTION, HTCAPTION, HTCAPTION },
        { "dialog", bsDialog, all, HTCLOSE, HTCAPTION, HTCAPTION },
    };
    for (const TIconCase& c : cases) {
        FForm->SetBorderStyle(c.Style);
        FForm->SetBorderIcons(c.Icons);
        // Recreates and shows the window for each case so that the new style and icons are in
        // place before hit testing.
        FForm->RecreateWnd();
        FForm->Show();
        Application->ProcessMessages();
        const Integer frame = (FForm->GetWidth() - FForm->ClientWidth()) / 2;
        // The buttons keep to the caption bar's right end, however thick the frame.
        const Integer shift = 4 - frame;
        const TPoint close { kCloseButton.X + shift, kCloseButton.Y - shift }, max { kMaxButton.X + shift, kMaxButton.Y - shift },
            min { kMinButton.X + shift, kMinButton.Y - shift };
        EXPECT_EQ(HitTest(close), c.Close) << c.Name;
        EXPECT_EQ(HitTest(max), c.Max) << c.Name;
        EXPECT_EQ(HitTest(min), c.Min) << c.Name;
        // A drawn button shows its glyph in the text colour, or greyed when disabled.
        EXPECT_EQ(GlyphPixels(close, clBtnText) > 6, c.Close == HTCLOSE) << c.Name;
        EXPECT_EQ(GlyphPixels(max, clBtnText) > 6, c.Max == HTMAXBUTTON) << c.Name;
        // A greyed minimise glyph is expected only when close and maximise both hit, the style is
        // not a dialog and the system menu is on.
        const bool minDrawn = c.Style != bsDialog && c.Icons.Contains(biSystemMenu) && c.Close == HTCLOSE && c.Max == HTMAXBUTTON;
        EXPECT_EQ(GlyphPixels(min, c.Min == HTMINBUTTON ? clBtnText : clBtnShadow) > 6, minDrawn) << c.Name;
        // With no close button, most of the 120 scanned pixels show plain caption colour.
        EXPECT_EQ(GlyphPixels(close, clActiveCaption) > 40, c.Close != HTCLOSE)
            << c.Name << ": bare caption bar " << GlyphPixels(close, clActiveCaption);
    }
}

TEST_F(CaptionButtonsTest, TheCloseButtonClosesTheForm)
{
    FForm->Show();
    Application->ProcessMessages();
    ClickCaption(kCloseButton, kCloseButton);
    EXPECT_FALSE(FForm->GetVisible());
}

TEST_F(CaptionButtonsTest, AReleaseOffTheButtonPressedDoesNothing)
{
    FForm->Show();
    Application->ProcessMessages();
    // A release on a different button, or on bare caption, does nothing.
    ClickCaption(kCloseButton, kMaxButton);
    ClickCaption(kMaxButton, { 100, 13 });
    EXPECT_TRUE(FForm->GetVisible());
    EXPECT_EQ(FForm->GetWindowState(), wsNormal);
}

TEST_F(CaptionButtonsTest, TheMaximiseButtonFillsTheWorkAreaAndRestoresTheBounds)
{
    SetDisplayMonitors({ { Bounds(0, 0, 1024, 768), Bounds(0, 0, 1024, 740), true, 96 } });
    FForm->Show();
    Application->ProcessMessages();
    const Integer glyphBefore = GlyphPixels(kMaxButton, clBtnText);
    ClickCaption(kMaxButton, kMaxButton);
    EXPECT_EQ(FForm->GetWindowState(), wsMaximized);
    EXPECT_EQ(FForm->GetBoundsRect(), Bounds(0, 0, 1024, 740)) << "the monitor's work area";

    // The maximise button is now the restore button, at the maximised window's right end.
    const TPoint restore { 1024 - 300 + kMaxButton.X, kMaxButton.Y };
    EXPECT_EQ(HitTest(restore), HTMAXBUTTON);
    EXPECT_NE(GlyphPixels(restore, clBtnText), glyphBefore) << "another glyph";
    EXPECT_TRUE(WriteScreenForViewing("caption-buttons-maximised.png"));
    ClickCaption(restore, restore);
    EXPECT_EQ(FForm->GetWindowState(), wsNormal);
    EXPECT_EQ(FForm->GetBoundsRect(), Bounds(100, 100, 300, 200));
    EXPECT_EQ(GlyphPixels(kMaxButton, clBtnText), glyphBefore);
    ResetDisplayMonitors();
}

// Minimised, the form is off the screen (painted nowhere, hit by no click)
// while it stays Visible; showing it or a restore command brings back the
// state it had.
TEST_F(CaptionButtonsTest, TheMinimiseButtonTakesTheFormOffTheScreenUntilItIsShownAgain)
{
    SetDisplayMonitors({ { Bounds(0, 0, 1024, 768), Bounds(0, 0, 1024, 740), true, 96 } });
    FForm->SetColor(clYellow);
    FForm->Show();
    Application->ProcessMessages();
    const TPoint middle = FForm->ClientToScreen({ 150, 80 });
    // A pixel the form never covers, read as the desktop's colour.
    const TColor desktop = ComposeScreen()->Pixel(5, 740);
    const auto shown = [&] { return ComposeScreen()->Pixel(middle.X, middle.Y) == ColorToRGB(clYellow); };
    ASSERT_TRUE(shown());
    ASSERT_NE(desktop, ColorToRGB(clYellow));

    ClickCaption(kMinButton, kMinButton);
    EXPECT_EQ(FForm->GetWindowState(), wsMinimized);
    EXPECT_TRUE(FForm->GetVisible());
    EXPECT_EQ(ComposeScreen()->Pixel(middle.X, middle.Y), desktop) << "the desktop where the form was";
    EXPECT_EQ(WindowFromPoint(middle), HWND {}) << "no click reaches it";
    EXPECT_TRUE(WriteScreenForViewing("caption-buttons-minimised.png"));
    FForm->Show();
    EXPECT_EQ(FForm->GetWindowState(), wsNormal);
    EXPECT_EQ(FForm->GetBoundsRect(), Bounds(100, 100, 300, 200));
    EXPECT_TRUE(shown());
    EXPECT_EQ(WindowFromPoint(middle), FForm->GetHandle());

    // Minimised from maximised, it comes back maximised; restored, to its bounds.
    ClickCaption(kMaxButton, kMaxButton);
    // The minimise button of the maximised form: 1024 - 300 + 252 = 976.
    const TPoint minimise { 1024 - 300 + kMinButton.X, kMinButton.Y };
    ClickCaption(minimise, minimise);
    EXPECT_EQ(FForm->GetWindowState(), wsMinimized);
    EXPECT_FALSE(shown());
    // Restoring from minimised returns to the maximised state the form had before.
    SendMessage(FForm->GetHandle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(FForm->GetWindowState(), wsMaximized);
    EXPECT_EQ(FForm->GetBoundsRect(), Bounds(0, 0, 1024, 740));
    EXPECT_TRUE(shown());
    const TPoint restore { 1024 - 300 + kMaxButton.X, kMaxButton.Y };
    ClickCaption(restore, restore);
    EXPECT_EQ(FForm->GetBoundsRect(), Bounds(100, 100, 300, 200));
    ResetDisplayMonitors();
}

// A windowed control that keeps the characters typed into it.
class TTypedInto : public TCustomControl {
public:
    explicit TTypedInto(TComponent* owner) : TCustomControl(owner)
    {
        SetTabStop(true);
        // Wraps the current WindowProc, recording each WM_CHAR and then passing every message on,
        // so normal handling goes on.
        const TWndMethod inherited = WindowProc;
        WindowProc = [this, inherited](TMessage& m) {
            if (m.Msg == WM_CHAR) Typed += static_cast<WideChar>(m.WParam);
            inherited(m);
        };
    }
    String Typed;
};

// Minimised, the form hands the activation and the keyboard to the form below;
// restored, it takes them back.
TEST_F(CaptionButtonsTest, AMinimisedFormHandsTheKeyboardToTheFormBelow)
{
    // An unowned second form at x 500, clear of the test form.
    TForm below(nullptr);
    below.SetBounds(500, 100, 200, 150);
    auto* belowControl = new TTypedInto(&below);
    belowControl->SetBounds(10, 10, 100, 20);
    belowControl->SetParent(&below);
    below.Show();
    auto* control = Add<TTypedInto>({ 10, 10, 110, 30 });
    FForm->Show();
    control->SetFocus();
    Application->ProcessMessages();
    ASSERT_EQ(Screen->ActiveForm(), FForm);

    ClickCaption(kMinButton, kMinButton);
    ASSERT_EQ(FForm->GetWindowState(), wsMinimized);
    EXPECT_EQ(Screen->ActiveForm(), &below);
    InjectChar(u'x');
    Application->ProcessMessages();
    EXPECT_EQ(belowControl->Typed, u"x") << "typing goes to the form below";
    EXPECT_EQ(control->Typed, u"");

    SendMessage(FForm->GetHandle(), WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_EQ(Screen->ActiveForm(), FForm);
    // Restoring gives the focus back to the control that had it.
    EXPECT_EQ(GetFocus(), control->GetHandle());
}

// Held down, a caption button shows its sunken face while the mouse is on it.
TEST_F(CaptionButtonsTest, AHeldButtonLooksPressedWhileTheMouseIsOnIt)
{
    FForm->Show();
    Application->ProcessMessages();
    const auto sunken = [this] { return MaxButtonLooksSunken(); };
    const Integer glyph = GlyphPixels(kMaxButton, clBtnText);
    EXPECT_FALSE(sunken());
    InjectMouseDown(mbLeft, OnScreen(kMaxButton));
    Application->ProcessMessages();
    EXPECT_TRUE(sunken());
    // The pressed glyph has the same pixel count as the raised one.
    EXPECT_EQ(GlyphPixels(kMaxButton, clBtnText), glyph) << "the same glyph, a pixel down and right";
    EXPECT_TRUE(WriteScreenForViewing("caption-button-pressed.png"));
    // Moving onto the bare caption at x 100 while the button is still held.
    InjectMouseMove(OnScreen({ 100, 13 }));
    Application->ProcessMessages();
    EXPECT_FALSE(sunken()) << "off the button";
    InjectMouseMove(OnScreen(kMaxButton));
    Application->ProcessMessages();
    EXPECT_TRUE(sunken()) << "back on it";
    InjectMouseUp(mbLeft, OnScreen(kMaxButton));
    Application->ProcessMessages();
    // Letting go back on the button carries out its command.
    EXPECT_EQ(FForm->GetWindowState(), wsMaximized);
    EXPECT_FALSE(sunken());
}

// Held, then moved off the caption bar straight into the client area, the button
// looks raised again; let go there, it does nothing.
TEST_F(CaptionButtonsTest, AHeldButtonMovedOffIntoTheClientAreaLooksRaised)
{
    FForm->Show();
    Application->ProcessMessages();
    const auto sunken = [this] { return MaxButtonLooksSunken(); };
    InjectMouseDown(mbLeft, OnScreen(kMaxButton));
    Application->ProcessMessages();
    ASSERT_TRUE(sunken());
    const TPoint inClient = FForm->ClientToScreen({ 150, 80 });
    InjectMouseMove(inClient);
    Application->ProcessMessages();
    EXPECT_FALSE(sunken()) << "off the button, in the client area";
    // Letting go in the client area drops the hold without acting.
    InjectMouseUp(mbLeft, inClient);
    Application->ProcessMessages();
    InjectMouseMove(OnScreen(kMaxButton));
    Application->ProcessMessages();
    EXPECT_FALSE(sunken()) << "let go elsewhere, the button is not held";
    EXPECT_EQ(FForm->GetWindowState(), wsNormal);
}

TEST_F(CaptionButtonsTest, AQuickSecondClickOnTheButtonCountsToo)
{
    SetDisplayMonitors({ { Bounds(0, 0, 1024, 768), Bounds(0, 0, 1024, 740), true, 96 } });
    // At the work area's right edge the button stays where it is when the form is maximised.
    FForm->SetBounds(724, 0, 300, 200);
    FForm->Show();
    Application->ProcessMessages();
    ClickCaption(kMaxButton, kMaxButton);
    EXPECT_EQ(FForm->GetWindowState(), wsMaximized);
    const TPoint restore { 1024 - 300 + kMaxButton.X, kMaxButton.Y };
    ClickCaption(restore, restore);
    // The second press falls within a double click of the first and still counts as its own click
    // on the button.
    EXPECT_EQ(FForm->GetWindowState(), wsNormal) << "the double click's second press restores";
    EXPECT_EQ(FForm->GetBoundsRect(), Bounds(724, 0, 300, 200));
    ResetDisplayMonitors();
}

struct TCloseKeyCase {
    const char* Name;
    TShiftState Shift;
    Word Key;
    bool Closes;
};

TEST_F(CaptionButtonsTest, AltF4ClosesTheActiveFormWhateverHasTheFocus)
{
    const TCloseKeyCase cases[] = {
        { "alt+f4", { ssAlt }, VK_F4, true },
        { "f4 alone", {}, VK_F4, false },
        { "ctrl+alt+f4", { ssAlt, ssCtrl }, VK_F4, false },
        { "alt+f3", { ssAlt }, VK_F3, false },
    };
    auto* child = Add<TWinControl>(Bounds(10, 10, 100, 20));
    auto* other = new TForm(Application);
    other->SetBounds(50, 50, 200, 120);
    for (const TCloseKeyCase& c : cases) {
        other->Show();
        FForm->Show();
        child->SetFocus();
        Application->ProcessMessages();
        InjectKeyDown(c.Key, c.Shift);
        InjectKeyUp(c.Key, c.Shift);
        Application->ProcessMessages();
        // Clears the modifiers the key carried so the next case starts with none held.
        SetModifierKeys({});
        EXPECT_EQ(!FForm->GetVisible(), c.Closes) << c.Name;
        // The other form stays visible in every case, including the ones where the active form
        // closes.
        EXPECT_TRUE(other->GetVisible()) << c.Name << ": only the active form closes";
    }
}

TEST_F(CaptionButtonsTest, AltF4AsksTheFormWhetherItMayClose)
{
    bool asked = false;
    FForm->OnCloseQuery = [&](TObject*, bool& canClose) {
        asked = true;
        // Refusing the close query keeps the form shown even after Alt+F4.
        canClose = false;
    };
    FForm->Show();
    Application->ProcessMessages();
    InjectKeyDown(VK_F4, { ssAlt });
    Application->ProcessMessages();
    EXPECT_TRUE(asked);
    EXPECT_TRUE(FForm->GetVisible());
}

} // namespace
