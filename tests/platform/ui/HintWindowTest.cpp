#include "platform/ui/HintWindow.h"

#include "CaseName.h"
#include "FormsUnitFixture.h"

#include "platform/graphics/CanvasRecorder.h"
#include "platform/ui/Messages.h"

#include <gtest/gtest.h>

#include <algorithm>


namespace {

// Hints asked for at various places of a display with a primary monitor of
// 1600 x 900 and a second one of 1000 x 700 to its right, 100 pixels lower.
struct THintPlaceCase {
    const char* Name;
    TRect Asked;
    TRect Expected;
};

const THintPlaceCase kHintPlaceCases[] = {
    { "inside stays", Bounds(100, 200, 150, 20), Bounds(100, 200, 150, 20) },
    { "past the right edge moves left", Bounds(1500, 200, 150, 20), Bounds(1450, 200, 150, 20) },
    { "past the bottom edge moves up", Bounds(100, 890, 150, 20), Bounds(100, 880, 150, 20) },
    { "past the corner moves both ways", Bounds(1590, 895, 150, 20), Bounds(1450, 880, 150, 20) },
    { "on the second monitor keeps to it", Bounds(2500, 780, 150, 40), Bounds(2450, 760, 150, 40) },
    { "just below the second monitor comes back onto it", Bounds(2000, 815, 150, 60), Bounds(2000, 740, 150, 60) },
    { "above the second monitor, nearer it than the primary", Bounds(1700, 50, 150, 20), Bounds(1700, 100, 150, 20) },
    { "off every monitor comes onto the nearest, the primary", Bounds(-300, -50, 150, 20), Bounds(0, 0, 150, 20) },
    { "wider than the monitor starts at its left", Bounds(10, 10, 2000, 20), Bounds(0, 10, 2000, 20) },
};

class HintWindowPlacement : public FormsUnitFixture, public ::testing::WithParamInterface<THintPlaceCase> {};

TEST_P(HintWindowPlacement, ActivateHintKeepsTheWindowOnItsMonitor)
{
    const THintPlaceCase& c = GetParam();
    SetDisplayMonitors({ { Bounds(0, 0, 1600, 900), Bounds(0, 0, 1600, 860), true, 96 },
        { Bounds(1600, 100, 1000, 700), Bounds(1600, 100, 1000, 700), false, 96 } });
    THintWindow window(nullptr);
    window.ActivateHint(c.Asked, u"Średnica przewodu");
    EXPECT_EQ(window.GetBoundsRect(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintWindowPlacement, ::testing::ValuesIn(kHintPlaceCases), CaseName());

TEST(HintWindow, IsHiddenUntilActivatedAndShowsTheHintAsItsCaption)
{
    THintWindow window(nullptr);
    EXPECT_FALSE(window.GetVisible());

    window.ActivateHint(Bounds(10, 10, 80, 16), u"Długość|Długość odcinka w metrach");
    EXPECT_TRUE(window.GetVisible());
    EXPECT_EQ(window.GetCaption(), u"Długość|Długość odcinka w metrach");

    window.ReleaseHandle();
    EXPECT_FALSE(window.GetVisible());
}

TEST(HintWindow, AHintIsATopMostToolPopupWhoseWindowGoesWithTheHint)
{
    THintWindow hint(nullptr);
    hint.ActivateHint(Bounds(10, 10, 100, 20), u"Podpowiedź");
    ASSERT_TRUE(hint.HandleAllocated());
    const HWND handle = hint.GetHandle();
    EXPECT_EQ(static_cast<Cardinal>(GetWindowLongW(handle, GWL_STYLE)), WS_POPUP | WS_BORDER | WS_VISIBLE);
    EXPECT_EQ(static_cast<Cardinal>(GetWindowLongW(handle, GWL_EXSTYLE)), WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    EXPECT_NE(hint.WindowParams().WindowClass.style & CS_SAVEBITS, 0u);

    hint.ReleaseHandle();

    EXPECT_FALSE(hint.GetVisible());
    EXPECT_FALSE(IsWindow(handle));
}

// Lets a test paint the window onto its canvas without a paint cycle.
class TPaintableHintWindow : public THintWindow {
public:
    explicit TPaintableHintWindow(TComponent* owner) : THintWindow(owner) {}
    void PaintNow() { Paint(); }
};

TEST(HintWindow, ShowsOnTheInfoColour)
{
    THintWindow window(nullptr);
    EXPECT_EQ(window.GetColor(), clInfoBk);
    EXPECT_EQ(window.Canvas().Font().GetColor(), clInfoText);
}

TEST(HintWindow, CalcHintRectMeasuresTheWrappedTextAndAddsTheBorder)
{
    THintWindow window(nullptr);
    TCanvas& canvas = window.Canvas();
    const Integer lineHeight = canvas.TextHeight(u"Wy");

    EXPECT_EQ(window.CalcHintRect(400, u"Średnica", nullptr), Rect(0, 0, canvas.TextWidth(u"Średnica") + 6, lineHeight + 2));
    EXPECT_EQ(window.CalcHintRect(400, u"A&B", nullptr).Width(), canvas.TextWidth(u"A&B") + 6) << "no accelerators";

    const String twoWords = u"Średnica przewodu";
    const TRect wrapped = window.CalcHintRect(canvas.TextWidth(twoWords) - 1, twoWords, nullptr);
    EXPECT_EQ(wrapped.Height(), 2 * lineHeight + 2);
    EXPECT_EQ(wrapped.Width(), std::max(canvas.TextWidth(u"Średnica"), canvas.TextWidth(u"przewodu")) + 6);
}

TEST(HintWindow, PaintWritesTheCaptionInsideTheBorderInTheInfoTextColour)
{
    TPaintableHintWindow window(nullptr);
    window.Canvas().Font().SetColor(clRed);
    const String hint = u"Średnica przewodu";
    const Integer firstWord = window.Canvas().TextWidth(u"Średnica");
    window.SetBounds(0, 0, firstWord + 10, 40);
    window.SetCaption(hint);
    TCanvasRecorder recorder(window.Canvas());

    window.PaintNow();

    const auto texts = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].Text, u"Średnica");
    EXPECT_EQ(texts[0].Point, (TPoint { 2, 2 }));
    EXPECT_EQ(texts[0].FontColor, clInfoText);
    EXPECT_EQ(texts[0].BrushStyle, bsClear) << "the background stays the window's";
    EXPECT_EQ(texts[1].Text, u"przewodu");
    EXPECT_EQ(texts[1].Point, (TPoint { 2, 2 + window.Canvas().TextHeight(u"Wy") }));
}

struct THintMsgCase {
    const char* Name;
    Cardinal Msg;
    bool TakesHintAway;
};

const THintMsgCase kHintMsgCases[] = {
    { "key down", WM_KEYDOWN, true },
    { "key up", WM_KEYUP, true },
    { "system key", WM_SYSKEYDOWN, true },
    { "left button", WM_LBUTTONDOWN, true },
    { "right button up", WM_RBUTTONUP, true },
    { "wheel", WM_MOUSEWHEEL, true },
    { "frame mouse move", WM_NCMOUSEMOVE, true },
    { "command", WM_COMMAND, true },
    { "activation", CM_ACTIVATE, true },
    { "mouse move", WM_MOUSEMOVE, false },
    { "timer", WM_TIMER, false },
    { "paint", WM_PAINT, false },
};

class HintWindowMessages : public ::testing::TestWithParam<THintMsgCase> {};

TEST_P(HintWindowMessages, IsHintMsgNamesWhatTakesAHintAway)
{
    THintWindow window(nullptr);
    TMsg msg;
    msg.message = GetParam().Msg;
    EXPECT_EQ(window.IsHintMsg(msg), GetParam().TakesHintAway);
}

INSTANTIATE_TEST_SUITE_P(Cases, HintWindowMessages, ::testing::ValuesIn(kHintMsgCases), CaseName());

} // namespace
