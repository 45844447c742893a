/*
 * Tests TEditButtonStrip on a plain platform edit, TStripEdit, which routes the non-client
 * messages, the client button-up and the focus loss to the strip. TStripEdit implements the host
 * calls by logging them in Calls. The strip sizes the frame in WM_NCCALCSIZE, hit-tests and paints
 * its button in the non-client area, and on a press captures the mouse and calls UpClick,
 * DownClick or DoPullDown. Spin steps repeat on a timer until the release. The tests check the
 * geometry the thumb metric gives, which part a press reaches, the repeat and its cursor tracking,
 * the hot half, the borderless band and ReadOnly. They also write every face to PNG pictures.
 */
#include "controls/edits/EditButtonStrip.h"

#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"

#include "platform/graphics/PngEncoder.h"
#include "platform/graphics/Surface.h"
#include "platform/os/SystemMetrics.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Painting.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/SurfaceCopy.h"
#include "platform/ui/Themes.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowSurface.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// The platform edit with a button strip, forwarding its messages as the
// framework's edit does; the host calls are logged.
class TStripEdit : public TCustomEdit, public TEditButtonStripHost {
public:
    explicit TStripEdit(TComponent* owner) : TCustomEdit(owner) {}

    // GetBtnStyle reads this, so a test can change the style between presses.
    TBtnStyleAll Style { btnsSpin };
    // clNone until GetPaintedColor first runs.
    TColor Painted { clNone };
    std::vector<std::string> Calls;
    // This object is passed for both constructor arguments, because TStripEdit is both the edit
    // and the host.
    TEditButtonStrip Strip { *this, *this };

    TBtnStyleAll GetBtnStyle() const override { return Style; }
    void UpClick() override { Calls.push_back("up"); }
    void DownClick() override { Calls.push_back("down"); }
    void DoPullDown(Integer x, Integer y, Integer w, Integer h) override
    {
        Calls.push_back("pull-down " + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(w) + "x" +
                        std::to_string(h));
    }
    // Color is cached at the first call and later changes to Color do not reach the strip; a test
    // sets Painted directly to change it.
    TColor GetPaintedColor() override
    {
        if (Painted == clNone) Painted = GetColor();
        return Painted;
    }

protected:
    void WndProc(TMessage& message) override
    {
        // The base window procedure is wrapped so the strip handlers can pass a message on to it.
        const TWndMethod inherited = [this](TMessage& m) { TCustomEdit::WndProc(m); };
        switch (message.Msg) {
        case WM_NCCALCSIZE: return Strip.WMNCCalcSize(message, inherited);
        case WM_NCHITTEST: return Strip.WMNCHitTest(message, inherited);
        case WM_NCPAINT: return Strip.WMNCPaint(message, inherited);
        case WM_NCLBUTTONDOWN: return Strip.WMNCLButtonDown(message, inherited);
        case WM_NCMOUSEMOVE: return Strip.WMNCMouseMove(message, inherited);
        case WM_NCLBUTTONUP: return Strip.WMNCLButtonUp(message, inherited);
        // While the strip holds the capture, the release arrives as a client WM_LBUTTONUP even
        // over the strip.
        case WM_LBUTTONUP: return Strip.WMLButtonUp(message, inherited);
        // The strip sees the loss of focus as well.
        case WM_KILLFOCUS: return Strip.WMKillFocus(message, inherited);
        default: TCustomEdit::WndProc(message);
        }
    }
};

class EditButtonStripTest : public ShownFormFixture {
protected:
    void SetUp() override
    {
        ShownFormFixture::SetUp();
        FForm->Show();
        // A 121 x 24 edit, the size the geometry comments below work from.
        FEdit = AddEdit(Rect(10, 10, 131, 34), btnsSpin);
    }

    TStripEdit* AddEdit(TRect bounds, TBtnStyleAll style)
    {
        auto* edit = new TStripEdit(FForm);
        edit->Style = style;
        // Without AutoSize the edit keeps the 24-pixel height the coordinates assume.
        edit->SetAutoSize(false);
        edit->SetBoundsRect(bounds);
        edit->SetParent(FForm);
        Application->ProcessMessages();
        return edit;
    }

    // A point in the edit's window coordinates, on the screen.
    static TPoint OnScreen(TStripEdit& edit, TPoint window)
    {
        TRect rect;
        GetWindowRect(edit.GetHandle(), rect);
        return { rect.Left + window.X, rect.Top + window.Y };
    }

    void PressAt(TStripEdit& edit, TPoint window)
    {
        InjectMouseDown(mbLeft, OnScreen(edit, window));
        Application->ProcessMessages();
    }

    void ReleaseAt(TStripEdit& edit, TPoint window)
    {
        InjectMouseUp(mbLeft, OnScreen(edit, window));
        Application->ProcessMessages();
    }

    void MoveTo(TStripEdit& edit, TPoint window)
    {
        InjectMouseMove(OnScreen(edit, window));
        Application->ProcessMessages();
    }

    TStripEdit* FEdit { nullptr };
};

// A 121 x 24 bordered edit: the strip is 17 pixels wide inside the 2-pixel
// client edge, so its button lies at (102, 2, 119, 22) and the middle at y 12.
TEST_F(EditButtonStripTest, TheStripTakesItsWidthFromTheClientArea)
{
    // The strip's width is this metric, so the expected rectangles below hold only when it is 17.
    EXPECT_EQ(GetSystemMetrics(SM_CXHTHUMB), 17);
    EXPECT_EQ(FEdit->Strip.ButtonRect(), Rect(102, 2, 119, 22));
    // Right inset 19 is the 2-pixel edge plus the 17-pixel strip.
    EXPECT_EQ(WindowFrame(*FEdit), (TFrameInsets { 2, 2, 19, 2 }));
    // 121 - 2 - 19 = 100.
    EXPECT_EQ(FEdit->ClientWidth(), 100);

    FEdit->SetBevelKind(bkTile);
    // Each side gains 2 pixels, so the right inset is 4 + 17 = 21.
    EXPECT_EQ(WindowFrame(*FEdit), (TFrameInsets { 4, 4, 21, 4 })) << "the bevel lies inside the client edge";
    EXPECT_EQ(FEdit->Strip.ButtonRect(), Rect(100, 4, 117, 20)) << "inside the bevel, moved left by twice its extent";
}

// Calls lists the host calls one press and release must log, and is empty where the press hits no
// button.
struct TPressCase {
    const char* Name;
    TBtnStyleAll Style;
    TPoint Window;
    std::vector<std::string> Calls;
};

class StripPresses : public EditButtonStripTest, public ::testing::WithParamInterface<TPressCase> {};

TEST_P(StripPresses, APressOnTheStripReachesItsPart)
{
    const TPressCase& c = GetParam();
    FEdit->Style = c.Style;
    PressAt(*FEdit, c.Window);
    ReleaseAt(*FEdit, c.Window);
    std::vector<std::string> expected = c.Calls;
    // The pull-down entry's position depends on where the form lies on the screen, so the expected
    // text is built from the client origin and the window size.
    if (!expected.empty() && expected[0] == "pull-down") {
        const TPoint origin = FEdit->ClientToScreen({ 0, 0 });
        expected[0] = "pull-down " + std::to_string(origin.X) + "," + std::to_string(origin.Y) + " 121x24";
    }
    EXPECT_EQ(FEdit->Calls, expected);
    // No pressed flag may remain after the release.
    EXPECT_EQ(FEdit->Strip.ButtonState & (BtnStatePressed | BtnStateUpPressed | BtnStateDownPressed), 0);
    EXPECT_EQ(GetCapture(), 0) << "the release gives the capture back";
}

// The spin button spans y 2 to 22. Row 12 already belongs to the lower half: y 11 steps up and y
// 12 steps down. x 120 lies past the button's right edge at 119, on the client edge.
INSTANTIATE_TEST_SUITE_P(Parts, StripPresses,
    ::testing::Values(TPressCase { "UpperHalf", btnsSpin, { 110, 5 }, { "up" } },
                      TPressCase { "JustAboveTheMiddle", btnsSpin, { 110, 11 }, { "up" } },
                      TPressCase { "ExactlyTheMiddle", btnsSpin, { 110, 12 }, { "down" } },
                      TPressCase { "LowerHalf", btnsSpin, { 110, 20 }, { "down" } },
                      TPressCase { "SingleButton", btnsDots, { 104, 12 }, { "pull-down" } },
                      TPressCase { "ArrowButton", btnsArrowDown, { 118, 3 }, { "pull-down" } },
                      TPressCase { "ClientArea", btnsSpin, { 50, 12 }, {} },
                      TPressCase { "ClientEdgeBesideTheStrip", btnsSpin, { 120, 12 }, {} },
                      TPressCase { "NoButtons", btnsNo, { 110, 12 }, {} }),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(EditButtonStripTest, HoldingASpinHalfRepeatsEvery200MsAndFollowsTheCursor)
{
    // The host only logs, so the text does not change while the strip steps.
    FEdit->SetText(u"12,5");
    PressAt(*FEdit, { 110, 18 });
    EXPECT_EQ(FEdit->Calls, (std::vector<std::string> { "down" })) << "the first step comes at once";
    EXPECT_TRUE(FEdit->Focused());
    EXPECT_EQ(GetCapture(), FEdit->GetHandle());
    ASSERT_NE(FEdit->Strip.RepeatTimer(), nullptr);

    // After 199 ms only the first step has come. The next 1 ms brings the second, and 200 ms more
    // bring the third.
    AdvanceClock(199);
    EXPECT_EQ(FEdit->Calls.size(), 1u);
    AdvanceClock(1);
    AdvanceClock(200);
    EXPECT_EQ(FEdit->Calls, (std::vector<std::string> { "down", "down", "down" }));

    // A caret placed in the text shows whether the captured mouse would select text as it moves.
    FEdit->SetSelStart(1);
    MoveTo(*FEdit, { 110, 4 });
    AdvanceClock(200);
    EXPECT_EQ(FEdit->Calls.back(), "up") << "the captured mouse moved into the upper half";
    EXPECT_EQ(FEdit->GetSelLength(), 0) << "moving the held mouse selects no text";

    ReleaseAt(*FEdit, { 110, 4 });
    EXPECT_EQ(FEdit->Strip.RepeatTimer(), nullptr);
    EXPECT_EQ(GetCapture(), 0);
    const std::size_t steps = FEdit->Calls.size();
    AdvanceClock(1000);
    EXPECT_EQ(FEdit->Calls.size(), steps) << "the repeat ends with the release";
}

// (-5, 40) is a screen point with a negative x.
TEST_F(EditButtonStripTest, ACursorOffTheMessagesRangeEndsTheRepeat)
{
    PressAt(*FEdit, { 110, 18 });
    InjectMouseMove({ -5, 40 });
    Application->ProcessMessages();
    AdvanceClock(200);
    EXPECT_EQ(FEdit->Calls.size(), 1u) << "a negative coordinate sends nothing";
    MoveTo(*FEdit, { 110, 18 });
    AdvanceClock(1000);
    EXPECT_EQ(FEdit->Calls.size(), 1u) << "and the timer stays off";
    ReleaseAt(*FEdit, { 110, 18 });
}

TEST_F(EditButtonStripTest, TheHotHalfFollowsTheMouseOverTheStrip)
{
    // y 5 lies in the upper half, and the state names the hot half.
    MoveTo(*FEdit, { 110, 5 });
    EXPECT_TRUE(FEdit->Strip.ButtonHot);
    EXPECT_EQ(FEdit->Strip.ButtonState, BtnStateUpHot);
    MoveTo(*FEdit, { 110, 15 });
    EXPECT_EQ(FEdit->Strip.ButtonState, BtnStateDownHot);
    MoveTo(*FEdit, { 50, 15 });
    EXPECT_FALSE(FEdit->Strip.ButtonHot);
    EXPECT_EQ(FEdit->Strip.ButtonState, 0);

    // A single-button style has no halves, so the hot flag is BtnStateHot.
    FEdit->Style = btnsArrowDown;
    MoveTo(*FEdit, { 110, 15 });
    EXPECT_EQ(FEdit->Strip.ButtonState, BtnStateHot);
}

TEST_F(EditButtonStripTest, ABorderlessEditIsInsetOnEverySideWithTheBandInItsPaintedColour)
{
    TStripEdit* edit = AddEdit(Rect(10, 50, 131, 74), btnsSpin);
    edit->SetBorderStyle(bsNone);
    edit->SetColor(clYellow);
    Application->ProcessMessages();
    // Without a border there is a 3-pixel band on each side, and the right side adds the 17-pixel
    // strip: 20.
    EXPECT_EQ(WindowFrame(*edit), (TFrameInsets { 3, 3, 20, 3 }));
    // The button fills the window's height and ends at its right edge: 121 - 17 = 104.
    EXPECT_EQ(edit->Strip.ButtonRect(), Rect(104, 0, 121, 24));

    UpdateAllWindows();
    const TSurface* frame = FrameSurface(edit->GetHandle());
    ASSERT_NE(frame, nullptr);
    // Points on the band: the left and top edges, the bottom row, and x 101 and 103 between the
    // client area, which ends at 101, and the button at 104.
    const TPoint band[] = { { 0, 12 }, { 2, 12 }, { 50, 0 }, { 50, 2 }, { 50, 23 }, { 101, 12 }, { 103, 12 } };
    for (TPoint p : band) EXPECT_EQ(frame->Pixel(p.X, p.Y), ColorToRGB(clYellow)) << p.X << "," << p.Y;
    EXPECT_EQ(frame->Pixel(104, 0), ColorToRGB(clBtnShadow)) << "the flat face's frame";
    EXPECT_EQ(edit->Painted, clYellow) << "taken from Color at the first painting";

    // A press on the band at x 1 must reach no button.
    PressAt(*edit, { 1, 12 });
    ReleaseAt(*edit, { 1, 12 });
    EXPECT_TRUE(edit->Calls.empty()) << "the band is no button";
    EXPECT_FALSE(edit->Strip.ButtonHot);

    // Setting the cache directly shows that the band is painted from it and not from Color.
    edit->Painted = clAqua;
    // RDW_FRAME makes the window repaint its frame, which the strip draws.
    RedrawWindow(edit->GetHandle(), nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(frame->Pixel(0, 12), ColorToRGB(clAqua)) << "the last unfocused colour, not Color";
}

TEST_F(EditButtonStripTest, AReadOnlyEditShowsNoStrip)
{
    FEdit->SetReadOnly(true);
    FEdit->FrameChanged();
    EXPECT_FALSE(FEdit->Strip.Shown());
    EXPECT_TRUE(FEdit->Strip.ButtonRect().IsEmpty());
    EXPECT_EQ(WindowFrame(*FEdit), (TFrameInsets { 2, 2, 2, 2 }));
    PressAt(*FEdit, { 110, 18 });
    ReleaseAt(*FEdit, { 110, 18 });
    EXPECT_TRUE(FEdit->Calls.empty());
}

// The flag a press of the style's button sets; the lower half of spin buttons.
Byte PressedFlag(TBtnStyleAll style)
{
    // A spin style's press is shown on its lower half, which is where EveryFaceIsDrawnInEachLook
    // puts the cursor.
    if (style == btnsSpin || style == btnsSpinDown) return BtnStateDownPressed;
    return style == btnsSpinUp ? BtnStateUpPressed : BtnStatePressed;
}

// Every face in its three looks, bordered and borderless, as a picture.
void WriteStripPicture(const TForm& form, const char* name)
{
    // The whole screen is composed, then cut down to the form's window rectangle.
    const std::unique_ptr<TSurface> screen = ComposeScreen();
    TRect area;
    GetWindowRect(const_cast<TForm&>(form).GetHandle(), area);
    TSurface picture(area.Width(), area.Height());
    CopySurfaceRect(*screen, area, picture, { 0, 0 });
    const std::string png = EncodePng(picture.Width(), picture.Height(),
                                      [&picture](Integer y, Byte* row) { SurfaceRowToRgb(picture, y, row); });
    std::ofstream(TestOutputFile(name), std::ios::binary) << png;
}

TEST_F(EditButtonStripTest, EveryFaceIsDrawnInEachLook)
{
    // SetUp's edit is hidden so it does not show in the picture.
    FEdit->Hide();
    // The form is made large enough for 8 rows and 6 columns of edits.
    FForm->SetBounds(20, 20, 820, 340);
    const TBtnStyleAll styles[] = { btnsSpin, btnsDots, btnsArrowDown, btnsArrowUp,
                                    btnsArrowRight, BtnsArrowLeft, btnsSpinUp, btnsSpinDown };
    enum TLook { Normal, Hot, Pressed };
    struct TColumn {
        TBorderStyle Border;
        TLook Look;
    };
    const TColumn columns[] = { { bsSingle, Normal }, { bsSingle, Hot }, { bsSingle, Pressed },
                                { bsNone, Normal }, { bsNone, Hot }, { bsNone, Pressed } };
    for (const bool themed : { false, true }) {
        // The faces are drawn once plain and once themed, and each pass writes its own picture.
        TThemedScope scope(themed);
        std::vector<TStripEdit*> edits;
        for (std::size_t row = 0; row < std::size(styles); ++row)
            for (std::size_t column = 0; column < std::size(columns); ++column) {
                // Columns are 132 apart, a 121-pixel edit plus an 11-pixel gap, and rows are 36
                // apart, 24 plus 12. The last column ends at 8 + 5 * 132 + 121 = 789.
                const Integer left = 8 + static_cast<Integer>(column) * 132;
                const Integer top = 8 + static_cast<Integer>(row) * 36;
                TStripEdit* edit = AddEdit(Bounds(left, top, 121, 24), styles[row]);
                edit->SetBorderStyle(columns[column].Border);
                edit->SetText(u"12,5");
                edits.push_back(edit);
            }
        UpdateAllWindows();
        for (std::size_t i = 0; i < edits.size(); ++i) {
            TStripEdit& edit = *edits[i];
            const TLook look = columns[i % std::size(columns)].Look;
            const TRect button = edit.Strip.ButtonRect();
            // Over the lower half of a spin strip.
            const TPoint cursor = OnScreen(edit, { button.Left + 4, button.Bottom - 4 });
            SetCursorPos(cursor.X, cursor.Y);
            // Hot and pressed are set by hand and the strip is painted directly, so no mouse
            // message has to produce each look.
            edit.Strip.ButtonHot = look == Hot;
            edit.Strip.ButtonState = look == Pressed ? PressedFlag(edit.Style) : 0;
            edit.Strip.Paint();
            const TSurface* frame = FrameSurface(edit.GetHandle());
            ASSERT_NE(frame, nullptr);
            // 8 pixels into the button must not be clWindow, otherwise no face was drawn there.
            EXPECT_NE(frame->Pixel(button.Left + 8, button.Top + 8), ColorToRGB(clWindow)) << i << ": the face is drawn";
        }
        WriteStripPicture(*FForm, themed ? "edit-button-strip-themed.png" : "edit-button-strip-plain.png");
        // The edits are deleted before the next pass lays out its own set in the same places.
        for (TStripEdit* edit : edits) delete edit;
    }
}

} // namespace
