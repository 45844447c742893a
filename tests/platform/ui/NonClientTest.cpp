/*
 * Tests window frames. FrameInsets is checked for single styles, and form border styles for where
 * they put the client area; bordered and client-edged children, hit testing and the painting of
 * frame and caption are covered too. A strip control takes a column from its client area in its
 * own WM_NCCALCSIZE and paints it in WM_NCPAINT. With it, the tests show that non-client mouse
 * messages, capture, screen composition and RedrawWindow all honour a control's own frame. Bevel
 * cases check how bevel settings size and paint the frame, reading pixels from the surfaces that
 * UpdateAllWindows and ComposeScreen produce.
 */
#include "platform/ui/NonClient.h"

#include "tests/platform/ui/TestOutput.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/ControlScreen.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Painting.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/WindowSurface.h"

#include "CaseName.h"
#include "FormsUnitFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// Frames from the metrics at 96 DPI: border 1, dialog frame 3, sizing frame 4,
// client edge 2, caption 19 (tool windows 15).
struct TFrameCase {
    const char* Name;
    Cardinal Style;
    Cardinal ExStyle;
    TFrameInsets Expected;
};

class FrameInsetsCases : public ::testing::TestWithParam<TFrameCase> {};

TEST_P(FrameInsetsCases, StylesGiveTheFrameOfTheMetrics)
{
    EXPECT_EQ(FrameInsets(GetParam().Style, GetParam().ExStyle), GetParam().Expected);
}

// Insets are left, top, right, bottom. A caption adds 19 to the 3 pixel dialog frame on top,
// giving 22; a sizing frame gives 4 + 19 = 23; a tool caption gives 3 + 15 = 18; a border and a
// client edge add up to 3.
INSTANTIATE_TEST_SUITE_P(Styles, FrameInsetsCases,
    ::testing::Values(TFrameCase { "None", WS_CHILD, 0, { 0, 0, 0, 0 } },
                      TFrameCase { "Border", WS_CHILD | WS_BORDER, 0, { 1, 1, 1, 1 } },
                      TFrameCase { "ClientEdge", WS_CHILD, WS_EX_CLIENTEDGE, { 2, 2, 2, 2 } },
                      TFrameCase { "BorderAndClientEdge", WS_CHILD | WS_BORDER, WS_EX_CLIENTEDGE, { 3, 3, 3, 3 } },
                      TFrameCase { "DialogFrame", WS_POPUP | WS_DLGFRAME, 0, { 3, 3, 3, 3 } },
                      TFrameCase { "ModalFrame", WS_POPUP, WS_EX_DLGMODALFRAME, { 3, 3, 3, 3 } },
                      TFrameCase { "Caption", WS_CAPTION, 0, { 3, 22, 3, 3 } },
                      TFrameCase { "SizingCaption", WS_CAPTION | WS_THICKFRAME, 0, { 4, 23, 4, 4 } },
                      TFrameCase { "ToolCaption", WS_CAPTION, WS_EX_TOOLWINDOW, { 3, 18, 3, 3 } }),
    CaseName());

struct TFormFrameCase {
    const char* Name;
    TFormBorderStyle BorderStyle;
    TFrameInsets Expected;
};

class FormFrames : public FormsUnitFixture, public ::testing::WithParamInterface<TFormFrameCase> {};

TEST_P(FormFrames, TheClientAreaLiesInsideTheFrame)
{
    const TFrameInsets& frame = GetParam().Expected;
    TForm form(nullptr);
    form.SetBorderStyle(GetParam().BorderStyle);
    form.SetBounds(100, 50, 300, 200);
    form.Show();

    EXPECT_EQ(WindowFrame(form), frame);
    // For bsSingle, a frame of 3, 22, 3, 3 leaves the 300 x 200 form a 294 x 175 client area.
    EXPECT_EQ(form.ClientWidth(), 300 - frame.Left - frame.Right);
    EXPECT_EQ(form.ClientHeight(), 200 - frame.Top - frame.Bottom);
    EXPECT_EQ(form.GetClientRect(), Rect(0, 0, form.ClientWidth(), form.ClientHeight()));
    // The client origin is the window position plus the left and top insets, e.g. 103,72 for
    // bsSingle.
    EXPECT_EQ(form.ClientOrigin(), Point(100 + frame.Left, 50 + frame.Top));
    EXPECT_EQ(form.ClientToScreen(Point(5, 6)), Point(105 + frame.Left, 56 + frame.Top));
    EXPECT_EQ(form.ScreenToClient(Point(105 + frame.Left, 56 + frame.Top)), Point(5, 6));
    TRect window;
    ASSERT_TRUE(GetWindowRect(form.GetHandle(), window));
    EXPECT_EQ(window, Bounds(100, 50, 300, 200)) << "the window rectangle takes the frame in";

    TWinControl child(nullptr);
    child.SetBounds(10, 20, 30, 40);
    child.SetParent(&form);
    EXPECT_EQ(child.ClientOrigin(), Point(110 + frame.Left, 70 + frame.Top)) << "children sit in the client area";
}

// Single and dialog forms get the caption frame, sizeable forms the sizing caption frame, and tool
// windows the tool caption frame from the style cases.
INSTANTIATE_TEST_SUITE_P(BorderStyles, FormFrames,
    ::testing::Values(TFormFrameCase { "None", bsNone, { 0, 0, 0, 0 } },
                      TFormFrameCase { "Single", bsSingle, { 3, 22, 3, 3 } },
                      TFormFrameCase { "Sizeable", bsSizeable, { 4, 23, 4, 4 } },
                      TFormFrameCase { "Dialog", bsDialog, { 3, 22, 3, 3 } },
                      TFormFrameCase { "ToolWindow", bsToolWindow, { 3, 18, 3, 3 } }),
    CaseName());

// A child control with extra frame styles.
class TFramedControl : public TCustomControl {
public:
    // The extra styles are kept and OR-ed into the window's styles when its window is created.
    TFramedControl(TComponent* owner, Cardinal style, Cardinal exStyle)
        : TCustomControl(owner), FStyle(style), FExStyle(exStyle) {}

protected:
    void CreateParams(TCreateParams& params) override
    {
        TCustomControl::CreateParams(params);
        params.Style |= FStyle;
        params.ExStyle |= FExStyle;
    }

private:
    Cardinal FStyle;
    Cardinal FExStyle;
};

class NonClientTest : public FormsUnitFixture {
protected:
    void SetUp() override
    {
        FormsUnitFixture::SetUp();
        // The form has a caption and the default border style; the hit test comments below assume
        // a 4 pixel frame.
        FForm = new TForm(Application);
        FForm->SetBounds(100, 50, 300, 200);
        FForm->SetCaption(u"Okno");
        FForm->Show();
    }

    TForm* FForm { nullptr };
};

TEST_F(NonClientTest, BorderedAndClientEdgedChildrenShrinkTheirClientArea)
{
    auto* bordered = new TFramedControl(FForm, WS_BORDER, 0);
    auto* edged = new TFramedControl(FForm, 0, WS_EX_CLIENTEDGE);
    bordered->SetBounds(10, 10, 50, 40);
    edged->SetBounds(70, 10, 50, 40);
    bordered->SetParent(FForm);
    edged->SetParent(FForm);

    // A 1 pixel border takes 2 from each size, so 50 x 40 gives 48 x 38; a 2 pixel client edge
    // gives 46 x 36.
    EXPECT_EQ(bordered->GetClientRect(), Rect(0, 0, 48, 38));
    EXPECT_EQ(edged->GetClientRect(), Rect(0, 0, 46, 36));
    const TPoint formClient = FForm->ClientOrigin();
    // The bordered child at 10,10 plus its 1 pixel border has its client at 11,11 in the form's
    // client area; the edged child at 70,10 plus 2 gives 72,12.
    EXPECT_EQ(bordered->ClientToScreen(Point(0, 0)), Point(formClient.X + 11, formClient.Y + 11));
    EXPECT_EQ(edged->ClientToScreen(Point(0, 0)), Point(formClient.X + 72, formClient.Y + 12));
}

TEST_F(NonClientTest, HitTestingTellsTheCaptionTheBorderAndTheClientArea)
{
    struct TPointCase {
        TPoint Screen;
        LRESULT Expected;
    };
    // The form spans 100..399 by 50..249 on screen: x 101 is in the left frame, y 248 in the
    // bottom frame, and x 99 is outside the window.
    const TPointCase cases[] = {
        { { 200, 60 }, HTCAPTION }, // 4 px frame, caption 54..73
        { { 101, 150 }, HTBORDER },
        { { 200, 248 }, HTBORDER },
        { { 200, 150 }, HTCLIENT },
        { { 99, 150 }, HTNOWHERE },
    };
    for (const TPointCase& c : cases) {
        // WM_NCHITTEST takes the screen point packed into lParam.
        const LRESULT answer = SendMessage(FForm->GetHandle(), WM_NCHITTEST, 0, MAKELPARAM(c.Screen.X, c.Screen.Y));
        EXPECT_EQ(answer, c.Expected) << c.Screen.X << "," << c.Screen.Y;
    }
    EXPECT_EQ(WindowFromPoint(Point(101, 150)), FForm->GetHandle()) << "the frame belongs to the window";
}

TEST_F(NonClientTest, TheFrameAndTheCaptionBarArePainted)
{
    UpdateAllWindows();
    const TSurface* frame = FrameSurface(FForm->GetHandle());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(frame->Width(), 300);
    // At x 0, 1 and 3 of the left frame the colours are dark shadow, highlight, then face.
    EXPECT_EQ(frame->Pixel(0, 100), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(frame->Pixel(1, 100), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(frame->Pixel(3, 100), ColorToRGB(clBtnFace));
    EXPECT_EQ(frame->Pixel(230, 14), ColorToRGB(clActiveCaption)) << "the active form's caption bar";
    Integer textPixels = 0;
    // The caption text is looked for at the left of the caption bar, inside the 4 pixel frame and
    // above y 23.
    for (Integer x = 4; x < 60; ++x)
        for (Integer y = 4; y < 23; ++y)
            if (frame->Pixel(x, y) == ColorToRGB(clCaptionText)) ++textPixels;
    EXPECT_GT(textPixels, 10) << "the caption's text is drawn";
}

TEST_F(NonClientTest, ChangingTheCaptionRepaintsTheFrame)
{
    UpdateAllWindows();
    const TSurface* frame = FrameSurface(FForm->GetHandle());
    auto textPixels = [&] {
        Integer count = 0;
        for (Integer x = 4; x < 200; ++x)
            for (Integer y = 4; y < 23; ++y)
                if (frame->Pixel(x, y) == ColorToRGB(clCaptionText)) ++count;
        return count;
    };
    const Integer before = textPixels();
    // A longer caption draws more text pixels, which shows that the frame was repainted.
    FForm->SetCaption(u"Okno z dłuższym tytułem");
    UpdateAllWindows();
    EXPECT_GT(textPixels(), before);
}

// A control that keeps a strip at the right of its client edge, as an edit keeps
// its buttons: its WM_NCCALCSIZE takes the strip from the client area and its
// WM_NCPAINT fills it on the window's DC.
class TStripControl : public TCustomControl {
public:
    static constexpr Integer kStripWidth = 20;

    explicit TStripControl(TComponent* owner) : TCustomControl(owner) {}

    // The non-client mouse messages that reached the control.
    std::vector<TMessage> NonClientMouse;
    // Window coordinates.
    TRect StripRect() const { return Rect(GetWidth() - 2 - kStripWidth, 2, GetWidth() - 2, GetHeight() - 2); }

protected:
    void CreateParams(TCreateParams& params) override
    {
        TCustomControl::CreateParams(params);
        params.ExStyle |= WS_EX_CLIENTEDGE;
    }

    void WndProc(TMessage& message) override
    {
        // Non-client mouse messages are recorded before the base handler sees them.
        if (message.Msg >= WM_NCMOUSEMOVE && message.Msg <= WM_NCMBUTTONDBLCLK) NonClientMouse.push_back(message);
        TCustomControl::WndProc(message);
        // Applied after the base handler has taken the client edge, so the strip comes out of what
        // remains: 100 - 2 - 2 = 96 wide shrinks to 76.
        if (message.Msg == WM_NCCALCSIZE) reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam)->rgrc[0].Right -= kStripWidth;
        if (message.Msg == WM_NCPAINT) {
            TCanvas* dc = GetWindowDC(GetHandle());
            dc->Brush().SetColor(clLime);
            // Filled after the base frame, so the strip shows over it; StripRect is in window
            // coordinates, which the window DC uses.
            dc->FillRect(StripRect());
            ReleaseDC(GetHandle(), dc);
        }
    }
};

class NonClientAreaTest : public NonClientTest {
protected:
    void SetUp() override
    {
        NonClientTest::SetUp();
        FStrip = new TStripControl(FForm);
        FStrip->SetBounds(10, 10, 100, 30);
        FStrip->SetParent(FForm);
        // Processes pending messages so the control's frame and layout are settled before each
        // test.
        Application->ProcessMessages();
    }

    // A point given in the strip control's window coordinates, on the screen.
    TPoint OnScreen(Integer x, Integer y) const
    {
        const TPoint form = FForm->ClientOrigin();
        return { form.X + 10 + x, form.Y + 10 + y };
    }

    TStripControl* FStrip { nullptr };
};

TEST_F(NonClientAreaTest, TheControlsOwnCalcSizeTakesTheStripFromTheClientArea)
{
    // The client edge gives 2 all round, and the 20 pixel strip brings the right inset to 22.
    EXPECT_EQ(WindowFrame(*FStrip), (TFrameInsets { 2, 2, 22, 2 }));
    // The client is 100 - 2 - 22 = 76 wide and 30 - 2 - 2 = 26 high.
    EXPECT_EQ(FStrip->GetClientRect(), Rect(0, 0, 76, 26));
    EXPECT_EQ(FStrip->ClientToScreen(Point(0, 0)), OnScreen(2, 2));
    UpdateAllWindows();
    ASSERT_NE(FrameSurface(FStrip->GetHandle()), nullptr);
    EXPECT_EQ(ClientSurface(FStrip->GetHandle())->Width(), 76) << "the client surface has the client's size";

    // 150 - 24 = 126: resizing recalculates the frame through the control's own WM_NCCALCSIZE.
    FStrip->SetWidth(150);
    EXPECT_EQ(FStrip->GetClientRect(), Rect(0, 0, 126, 26)) << "a new size is calculated anew";
}

TEST_F(NonClientAreaTest, HitTestingTellsTheStripFromTheFrameAndTheClientArea)
{
    struct TPointCase {
        const char* Name;
        TPoint Window;
        LRESULT Expected;
    };
    // The strip covers window x 78..97, so 85 and 78 are in it and answer HTNOWHERE. The client
    // edge covers x 0..1 and 98..99, so 99 is frame.
    const TPointCase cases[] = {
        { "client area", { 40, 15 }, HTCLIENT },
        { "client edge", { 1, 15 }, HTBORDER },
        { "client edge beside the strip", { 99, 15 }, HTBORDER },
        { "strip", { 85, 15 }, HTNOWHERE },
        { "strip's first column", { 78, 15 }, HTNOWHERE },
        { "outside", { 120, 15 }, HTNOWHERE },
    };
    for (const TPointCase& c : cases) {
        const TPoint screen = OnScreen(c.Window.X, c.Window.Y);
        EXPECT_EQ(SendMessage(FStrip->GetHandle(), WM_NCHITTEST, 0, MAKELPARAM(screen.X, screen.Y)), c.Expected) << c.Name;
    }
}

TEST_F(NonClientAreaTest, MouseInputOutsideTheClientAreaComesAsNonClientMessagesWithTheScreenPoint)
{
    const TPoint strip = OnScreen(85, 15);
    const TPoint edge = OnScreen(1, 15);
    InjectMouseMove(strip);
    InjectMouseDown(mbLeft, strip);
    InjectMouseUp(mbLeft, strip);
    // A second press in the strip soon after the first arrives as WM_NCLBUTTONDBLCLK.
    InjectMouseDown(mbLeft, strip);
    InjectMouseUp(mbLeft, strip);
    InjectMouseDown(mbRight, edge);
    InjectMouseUp(mbRight, edge);
    Application->ProcessMessages();

    struct TExpected {
        Cardinal Msg;
        LRESULT HitTest;
        TPoint Point;
    };
    // wParam carries the hit test code and lParam the screen point, not client coordinates.
    const TExpected expected[] = {
        { WM_NCMOUSEMOVE, HTNOWHERE, strip }, { WM_NCLBUTTONDOWN, HTNOWHERE, strip },
        { WM_NCLBUTTONUP, HTNOWHERE, strip }, { WM_NCLBUTTONDBLCLK, HTNOWHERE, strip },
        { WM_NCLBUTTONUP, HTNOWHERE, strip }, { WM_NCRBUTTONDOWN, HTBORDER, edge },
        { WM_NCRBUTTONUP, HTBORDER, edge },
    };
    ASSERT_EQ(FStrip->NonClientMouse.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const TMessage& got = FStrip->NonClientMouse[i];
        EXPECT_EQ(got.Msg, expected[i].Msg) << i;
        EXPECT_EQ(static_cast<LRESULT>(got.WParam), expected[i].HitTest) << i;
        EXPECT_EQ(PointFromLParam(got.LParam), expected[i].Point) << i;
    }
}

TEST_F(NonClientAreaTest, WhileTheControlHasTheCaptureEveryMouseMessageIsAClientMessage)
{
    std::vector<TPoint> presses;
    FStrip->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, Integer x, Integer y) { presses.push_back({ x, y }); };
    // While the control holds the capture, presses in the strip and outside the control both
    // arrive as client messages.
    FStrip->SetMouseCapture(true);
    InjectMouseDown(mbLeft, OnScreen(85, 15));
    InjectMouseUp(mbLeft, OnScreen(85, 15));
    InjectMouseDown(mbLeft, OnScreen(-5, 15));
    Application->ProcessMessages();

    EXPECT_TRUE(FStrip->NonClientMouse.empty());
    // The client origin is window 2,2, so window 85,15 becomes 83,13 and -5,15 becomes -7,13.
    EXPECT_EQ(presses, (std::vector<TPoint> { { 83, 13 }, { -7, 13 } })) << "in client coordinates";
}

TEST_F(NonClientAreaTest, WhatTheControlDrawsOnItsWindowDcIsOnTheScreen)
{
    const std::unique_ptr<TSurface> screen = ComposeScreen();
    // Window points 85,15 and 78,3 lie in the strip painted through the window DC; 0,15 is in the
    // client edge.
    EXPECT_EQ(screen->Pixel(OnScreen(85, 15).X, OnScreen(85, 15).Y), ColorToRGB(clLime));
    EXPECT_EQ(screen->Pixel(OnScreen(78, 3).X, OnScreen(78, 3).Y), ColorToRGB(clLime));
    EXPECT_EQ(screen->Pixel(OnScreen(0, 15).X, OnScreen(0, 15).Y), ColorToRGB(clBtnShadow)) << "the client edge";

    const std::filesystem::path file = TestOutputFile("nonclient-strip.png");
    WriteScreenPng(String(file.u16string()));
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(NonClientAreaTest, RedrawWindowWithTheFramePaintsTheFrameAtOnce)
{
    UpdateAllWindows();
    FStrip->NonClientMouse.clear();
    TSurface* frame = FrameSurface(FStrip->GetHandle());
    // Spoils one strip pixel, so the check below passes only if the frame is painted again.
    frame->SetPixel(85, 15, ColorToRGB(clRed));
    // RDW_UPDATENOW paints the invalidated frame before RedrawWindow returns.
    ASSERT_TRUE(RedrawWindow(FStrip->GetHandle(), nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOERASE | RDW_UPDATENOW));
    EXPECT_EQ(frame->Pixel(85, 15), ColorToRGB(clLime));
}

// One bevel setting on a 100 x 30 control without a frame of its styles.
struct TBevelCase {
    const char* Name;
    TBevelKind Kind;
    TBevelCut Inner;
    TBevelCut Outer;
    TBevelWidth Width;
    TBevelEdges Edges;
    bool Ctl3D;
    // Expected frame per edge. An outer and an inner cut of width 1 give 2, and bvSpace counts
    // towards it without being painted.
    TFrameInsets Insets;
    // The colours from the left edge in at y = 15.
    std::vector<TColor> LeftColumns;
    // The colours from the right edge in.
    std::vector<TColor> RightColumns;
};

class BevelCases : public NonClientTest, public ::testing::WithParamInterface<TBevelCase> {};

TEST_P(BevelCases, BevelsTakeRoomAndArePaintedInTheNonClientArea)
{
    const TBevelCase& c = GetParam();
    // The control has no frame styles, so any frame comes only from the bevel.
    auto* control = new TFramedControl(FForm, 0, 0);
    control->SetBounds(10, 10, 100, 30);
    control->SetColor(clYellow);
    control->SetParent(FForm);
    ASSERT_TRUE(WindowFrame(*control).IsEmpty());

    control->SetBevelInner(c.Inner);
    control->SetBevelOuter(c.Outer);
    control->SetBevelWidth(c.Width);
    control->SetBevelEdges(c.Edges);
    control->SetCtl3D(c.Ctl3D);
    // Kind is set last, and the case expects the frame to be there right after it.
    control->SetBevelKind(c.Kind);
    EXPECT_EQ(WindowFrame(*control), c.Insets) << "the frame is calculated at once";
    EXPECT_EQ(control->ClientWidth(), 100 - c.Insets.Left - c.Insets.Right);

    UpdateAllWindows();
    const TSurface* frame = FrameSurface(control->GetHandle());
    // KindNone has no frame and so no frame surface; the pixel checks are then skipped.
    ASSERT_EQ(frame != nullptr, !c.Insets.IsEmpty()) << "a window with a frame has a frame surface";
    if (!frame) return;
    // Columns are counted in from x 0 on the left and x 99 on the right of the 100 pixel frame
    // surface, at the middle row y 15.
    for (std::size_t x = 0; x < c.LeftColumns.size(); ++x)
        EXPECT_EQ(frame->Pixel(static_cast<Integer>(x), 15), ColorToRGB(c.LeftColumns[x])) << "left " << x;
    for (std::size_t x = 0; x < c.RightColumns.size(); ++x)
        EXPECT_EQ(frame->Pixel(99 - static_cast<Integer>(x), 15), ColorToRGB(c.RightColumns[x])) << "right " << x;
    // One pixel left of the client origin lies in the left bevel when there is one.
    EXPECT_EQ(SendMessage(control->GetHandle(), WM_NCHITTEST, 0,
                          MAKELPARAM(control->ClientOrigin().X - 1, control->ClientOrigin().Y + 5)),
              c.Insets.Left > 0 ? HTBORDER : HTCLIENT);
}

// Tile with a lowered outer and a raised inner cut reads shadow then highlight from the left, and
// highlight then shadow from the right. FlatWide at width 2 takes 4 per edge.
// SpaceTakesRoomUnpainted shows the yellow control colour where the space lies. Without Ctl3D the
// outer cut is one clWindowFrame line.
INSTANTIATE_TEST_SUITE_P(Bevels, BevelCases,
    ::testing::Values(
        TBevelCase { "Tile", bkTile, bvRaised, bvLowered, 1, kAllBevelEdges, true, { 2, 2, 2, 2 },
                     { clBtnShadow, clBtnHighlight }, { clBtnHighlight, clBtnShadow } },
        TBevelCase { "Soft", bkSoft, bvRaised, bvLowered, 1, kAllBevelEdges, true, { 2, 2, 2, 2 },
                     { cl3DDkShadow, cl3DLight }, { clBtnHighlight, clBtnShadow } },
        TBevelCase { "FlatWide", bkFlat, bvRaised, bvRaised, 2, kAllBevelEdges, true, { 4, 4, 4, 4 },
                     { clBtnShadow, clBtnFace, clYellow, clYellow }, { clBtnShadow, clBtnFace, clYellow, clYellow } },
        TBevelCase { "MonoOuterOnly", bkTile, bvNone, bvRaised, 1, kAllBevelEdges, false, { 1, 1, 1, 1 },
                     { clWindowFrame }, { clWindowFrame } },
        TBevelCase { "SpaceTakesRoomUnpainted", bkTile, bvSpace, bvLowered, 3, kAllBevelEdges, true, { 6, 6, 6, 6 },
                     { clBtnShadow, clYellow, clYellow, clYellow, clYellow, clYellow }, { clBtnHighlight, clYellow } },
        TBevelCase { "LeftAndBottomOnly", bkTile, bvRaised, bvLowered, 1, TBevelEdges { beLeft, beBottom }, true,
                     { 2, 0, 0, 2 }, { clBtnShadow, clBtnHighlight }, {} },
        TBevelCase { "KindNone", bkNone, bvRaised, bvLowered, 1, kAllBevelEdges, true, { 0, 0, 0, 0 }, {}, {} }),
    CaseName());

} // namespace
