#include "platform/ui/NonClient.h"

#include "platform/graphics/Surface.h"
#include "platform/ui/ControlScreen.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Painting.h"
#include "platform/ui/WindowSurface.h"

#include "CaseName.h"
#include "FormsUnitFixture.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(form.ClientWidth(), 300 - frame.Left - frame.Right);
    EXPECT_EQ(form.ClientHeight(), 200 - frame.Top - frame.Bottom);
    EXPECT_EQ(form.GetClientRect(), Rect(0, 0, form.ClientWidth(), form.ClientHeight()));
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

    EXPECT_EQ(bordered->GetClientRect(), Rect(0, 0, 48, 38));
    EXPECT_EQ(edged->GetClientRect(), Rect(0, 0, 46, 36));
    const TPoint formClient = FForm->ClientOrigin();
    EXPECT_EQ(bordered->ClientToScreen(Point(0, 0)), Point(formClient.X + 11, formClient.Y + 11));
    EXPECT_EQ(edged->ClientToScreen(Point(0, 0)), Point(formClient.X + 72, formClient.Y + 12));
}

TEST_F(NonClientTest, HitTestingTellsTheCaptionTheBorderAndTheClientArea)
{
    struct TPointCase {
        TPoint Screen;
        LRESULT Expected;
    };
    const TPointCase cases[] = {
        { { 200, 60 }, HTCAPTION }, // 4 px frame, caption 54..73
        { { 101, 150 }, HTBORDER },
        { { 200, 248 }, HTBORDER },
        { { 200, 150 }, HTCLIENT },
        { { 99, 150 }, HTNOWHERE },
    };
    for (const TPointCase& c : cases) {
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
    EXPECT_EQ(frame->Pixel(0, 100), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(frame->Pixel(1, 100), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(frame->Pixel(3, 100), ColorToRGB(clBtnFace));
    EXPECT_EQ(frame->Pixel(290, 14), ColorToRGB(clActiveCaption)) << "the active form's caption bar";
    Integer textPixels = 0;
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
    FForm->SetCaption(u"Okno z dłuższym tytułem");
    UpdateAllWindows();
    EXPECT_GT(textPixels(), before);
}

} // namespace
