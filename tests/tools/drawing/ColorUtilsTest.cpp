/*
 * Tests the colour helpers. Shifting and scaling a colour's red, green and blue channels must
 * clamp to 0..255, and system colours must resolve to screen RGB. A vertical gradient is painted
 * one line per row, and the tests also find a control's screen rectangle and its monitor. The
 * gradient tests share an 8 by 14 white bitmap whose pen starts lime, so each can check that
 * drawing leaves the pen as it found it. The control tests install their own display monitors, and
 * the fixture's destructor resets them.
 */
#include "tools/drawing/ColorUtils.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Surface.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

namespace {

// Holds the three channels of a colour so that a failed comparison prints them, not one packed
// number.
struct Channels {
    Integer Red, Green, Blue;
    friend bool operator==(const Channels&, const Channels&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Channels& c)
    {
        return out << "(" << c.Red << ", " << c.Green << ", " << c.Blue << ")";
    }
};

Channels Of(TColor color)
{
    return { GetRValue(color), GetGValue(color), GetBValue(color) };
}

} // namespace

TEST(ShiftColor, ChannelsMoveAndClamp)
{
    // The expected numbers below depend on button face being 240 grey, and this assert fails first
    // if it is not. With that grey, 240 + 20 = 260 clamps to 255 and 240 - 300 clamps to 0.
    ASSERT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    EXPECT_EQ(Of(ShiftSysColor(COLOR_BTNFACE, 20, 20, 20)), (Channels { 255, 255, 255 }));
    EXPECT_EQ(Of(ShiftSysColor(COLOR_BTNFACE, -20, 5, -300)), (Channels { 220, 245, 0 }));
    // A system colour constant given to ShiftColor is resolved the same way ShiftSysColor resolves
    // its index.
    EXPECT_EQ(ShiftColor(clBtnFace, 20, -40, 3), ShiftSysColor(COLOR_BTNFACE, 20, -40, 3));
    EXPECT_EQ(Of(ShiftColor(RGB(10, 20, 30), 1, 2, 3)), (Channels { 11, 22, 33 }));
    // Extreme deltas must not wrap around.
    EXPECT_EQ(Of(ShiftColor(RGB(10, 20, 30), 2147483647, -2147483647 - 1, 0)), (Channels { 255, 0, 30 }));
}

TEST(ShiftColor, NegativeSystemIndexIsARangeError)
{
    EXPECT_THROW(ShiftSysColor(-1, 0, 0, 0), ERangeError);
}

TEST(ScaleColor, RoundsHalvesToEvenAndClamps)
{
    struct Case { const char* Name; TColor Color; Double R, G, B; Channels Expected; };
    // The factors are percentages: 200 at 50 gives 100. For half to even, 25, 35 and 45 halved are
    // 12.5, 17.5 and 22.5, which round to 12, 18 and 22. The system colour case scales 240 to 120,
    // 240 and 24. A negative or huge factor clamps to 0 or 255, while 0 times 1e300 stays 0.
    const Case cases[] {
        { "halves", RGB(200, 100, 50), 50, 50, 50, { 100, 50, 25 } },
        { "red clamped", RGB(200, 100, 50), 150, 150, 150, { 255, 150, 75 } },
        { "half to even", RGB(25, 35, 45), 50, 50, 50, { 12, 18, 22 } },
        { "negative and zero", RGB(200, 100, 50), -10, 0, 100, { 0, 0, 50 } },
        { "system colour", clBtnFace, 50, 100, 10, { 120, 240, 24 } },
        { "huge factor", RGB(1, 0, 1), 1e300, 1e300, -1e300, { 255, 0, 0 } },
    };
    for (const Case& c : cases) EXPECT_EQ(Of(ScaleColor(c.Color, c.R, c.G, c.B)), c.Expected) << c.Name;
}

TEST(NearestScreenColor, ResolvesSystemColours)
{
    // A system colour comes back as its RGB value, and a plain RGB colour comes back unchanged.
    EXPECT_EQ(NearestScreenColor(clBtnFace), RGB(240, 240, 240));
    EXPECT_EQ(NearestScreenColor(RGB(1, 2, 3)), RGB(1, 2, 3));
}

class GradientTest : public ::testing::Test {
protected:
    GradientTest() { FCanvas.Pen().SetColor(clLime); }

    // FBitmap is declared before FCanvas, so the bitmap exists when the canvas reference is bound
    // to it.
    TBitmap FBitmap { 8, 14 };
    TCanvas& FCanvas { FBitmap.Canvas() };
};

TEST_F(GradientTest, LinesRunFromStartTowardsEnd)
{
    // The rectangle is 10 rows high from y 2, and red climbs from 0 to 100 in steps of 10. Row i
    // therefore gets red 10 * i, and the end colour itself is never drawn. Columns 2 to 5 are
    // filled, while column 6 and row 12 stay white.
    DrawVerticalGradient(FCanvas, Rect(2, 2, 6, 12), clBlack, RGB(100, 0, 0));
    for (Integer i = 0; i < 10; ++i) {
        EXPECT_EQ(FBitmap.Surface().Pixel(2, 2 + i), RGB(static_cast<Byte>(10 * i), 0, 0)) << "line " << i;
        EXPECT_EQ(FBitmap.Surface().Pixel(5, 2 + i), RGB(static_cast<Byte>(10 * i), 0, 0)) << "line " << i;
        EXPECT_EQ(FBitmap.Surface().Pixel(6, 2 + i), clWhite) << "line " << i;
    }
    EXPECT_EQ(FBitmap.Surface().Pixel(2, 12), clWhite);
    EXPECT_EQ(FCanvas.Pen().GetColor(), clLime);
}

TEST_F(GradientTest, StepsTruncateTowardsZeroInBothDirections)
{
    // 3 lines from 10 down to 0: 10 + Trunc(-10/3) = 7, 10 + Trunc(-20/3) = 4.
    DrawVerticalGradient(FCanvas, Rect(0, 0, 1, 3), RGB(10, 0, 10), RGB(0, 10, 0));
    // Green climbs the other way: 0 + Trunc(10/3) = 3 and 0 + Trunc(20/3) = 6.
    EXPECT_EQ(Of(FBitmap.Surface().Pixel(0, 0)), (Channels { 10, 0, 10 }));
    EXPECT_EQ(Of(FBitmap.Surface().Pixel(0, 1)), (Channels { 7, 3, 7 }));
    EXPECT_EQ(Of(FBitmap.Surface().Pixel(0, 2)), (Channels { 4, 6, 4 }));
}

TEST_F(GradientTest, AnEmptyRectangleDrawsNothing)
{
    TCanvasRecorder recorder(FCanvas);
    // A top equal to the bottom and a top below the bottom are both empty, so no call reaches the
    // canvas.
    DrawVerticalGradient(FCanvas, Rect(0, 5, 8, 5), clBlack, clWhite);
    DrawVerticalGradient(FCanvas, Rect(0, 6, 8, 5), clBlack, clWhite);
    EXPECT_TRUE(recorder.Records().empty());
}

TEST_F(GradientTest, SystemColoursAreARangeError)
{
    TCanvasRecorder recorder(FCanvas);
    // A system colour at either end raises before any drawing call, and the pen keeps its colour.
    EXPECT_THROW(DrawVerticalGradient(FCanvas, Rect(0, 0, 8, 8), clBtnFace, clWhite), ERangeError);
    EXPECT_THROW(DrawVerticalGradient(FCanvas, Rect(0, 0, 8, 8), clWhite, clWindow), ERangeError);
    EXPECT_TRUE(recorder.Records().empty());
    EXPECT_EQ(FCanvas.Pen().GetColor(), clLime);
}

TEST_F(GradientTest, ThePenColourIsRestoredWhenAnExceptionPasses)
{
    // The handler throws once the gradient sets the pen to red 20, the third of the ten rows, and
    // the pen must still come back to lime.
    FCanvas.Pen().OnChange = [&](TObject*) {
        if (FCanvas.Pen().GetColor() == RGB(20, 0, 0)) throw EInvalidOperation(u"stop");
    };
    EXPECT_THROW(DrawVerticalGradient(FCanvas, Rect(0, 0, 8, 10), clBlack, RGB(100, 0, 0)), EInvalidOperation);
    EXPECT_EQ(FCanvas.Pen().GetColor(), clLime);
}

class ControlScreenTest : public ::testing::Test {
protected:
    // Without this reset, the monitors set by TwoMonitors would stay in place for later tests.
    ~ControlScreenTest() override { ResetDisplayMonitors(); }

    void TwoMonitors()
    {
        // Two monitors side by side: the first runs from x 0 to 1920 and the second from 1920 to
        // 3200.
        SetDisplayMonitors({ { Rect(0, 0, 1920, 1080), Rect(0, 0, 1920, 1040), true, 96 },
                             { Rect(1920, 0, 3200, 1024), Rect(1920, 0, 3200, 1024), false, 96 } });
    }

    TWinControl FForm { nullptr };
    TWinControl FPanel { nullptr };
};

TEST_F(ControlScreenTest, TheScreenRectangleAddsUpTheParents)
{
    FForm.SetBounds(100, 50, 400, 300);
    FPanel.SetBounds(10, 20, 200, 100);
    FPanel.SetParent(&FForm);
    // The panel frees its child.
    TControl* label = new TControl(nullptr);
    label->SetBounds(5, 6, 30, 40);
    label->SetParent(&FPanel);

    TRect rect;
    // The label's corner is its bounds plus the panel's and the form's: 100 + 10 + 5 = 115 and 50
    // + 20 + 6 = 76. Its size of 30 by 40 gives the far corner 145, 116. A null control gives an
    // all-zero rectangle.
    GetControlScreenRect(label, rect);
    EXPECT_EQ(rect, Rect(115, 76, 145, 116));
    GetControlScreenRect(&FForm, rect);
    EXPECT_EQ(rect, Rect(100, 50, 500, 350));
    GetControlScreenRect(nullptr, rect);
    EXPECT_EQ(rect, Rect(0, 0, 0, 0));
}

TEST_F(ControlScreenTest, TheMonitorHoldsTheCornerStrictlyInside)
{
    TwoMonitors();
    struct Case { const char* Name; Integer Left, Top, ExpectedMonitor; };
    // Only a corner strictly inside a monitor picks that monitor. So x 1920 on the second's left
    // edge and y 0 on the top edge fall back to monitor 0, as does a corner on no monitor.
    const Case cases[] {
        { "inside the second", 2000, 100, 1 },
        { "on the second's left edge", 1920, 100, 0 },
        { "on the top edge", 2000, 0, 0 },
        { "off every monitor", -50, -50, 0 },
        { "inside the first", 10, 10, 0 },
    };
    for (const Case& c : cases) {
        FForm.SetBounds(c.Left, c.Top, 100, 100);
        EXPECT_EQ(GetControlMonitor(&FForm).MonitorNum(), c.ExpectedMonitor) << c.Name;
    }
    EXPECT_EQ(GetControlMonitor(nullptr).MonitorNum(), 0);
}

TEST_F(ControlScreenTest, AChildIsPlacedByItsScreenCorner)
{
    TwoMonitors();
    // The form's corner at x 1900 lies on the first monitor, but the panel's screen corner is 1900
    // + 30 = 1930, 110, inside the second.
    FForm.SetBounds(1900, 100, 300, 300);
    FPanel.SetBounds(30, 10, 50, 50);
    FPanel.SetParent(&FForm);
    EXPECT_EQ(GetControlMonitor(&FForm).MonitorNum(), 0);
    EXPECT_EQ(GetControlMonitor(&FPanel).MonitorNum(), 1);
}
