#include "platform/graphics/FrameControl.h"

#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Surface.h"

#include "PaintFixture.h"

#include <gtest/gtest.h>

class FrameControlTest : public PaintFixture {};

TEST_F(FrameControlTest, UnknownKindsDrawNothing)
{
    TCanvasRecorder recorder(Canvas());
    EXPECT_FALSE(DrawFrameControl(Canvas(), Rect(0, 0, 16, 16), DFC_CAPTION, 0));
    EXPECT_FALSE(DrawFrameControl(Canvas(), Rect(0, 0, 16, 16), DFC_BUTTON, 0));
    EXPECT_FALSE(DrawFrameControl(Canvas(), Rect(0, 0, 16, 16), DFC_SCROLL, 0x0004));
    EXPECT_TRUE(recorder.Records().empty());
}

TEST_F(FrameControlTest, FlatPushButtonIsFaceInShadowFrame)
{
    EXPECT_TRUE(DrawFrameControl(Canvas(), Rect(2, 2, 12, 10), DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_FLAT));
    EXPECT_EQ(Pixel(2, 2), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(11, 9), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(6, 6), ColorToRGB(clBtnFace));
    EXPECT_EQ(Pixel(12, 10), Background) << "right and bottom edges excluded";
    EXPECT_EQ(Canvas().Pen().GetColor(), PenColor);
    EXPECT_EQ(Canvas().Brush().GetColor(), BrushColor);
}

TEST_F(FrameControlTest, RaisedAndSunkenEdges)
{
    DrawFrameControl(Canvas(), Rect(0, 0, 10, 10), DFC_BUTTON, DFCS_BUTTONPUSH);
    EXPECT_EQ(Pixel(0, 0), ColorToRGB(cl3DLight));
    EXPECT_EQ(Pixel(9, 9), ColorToRGB(cl3DDkShadow));
    EXPECT_EQ(Pixel(8, 8), ColorToRGB(clBtnShadow));
    DrawFrameControl(Canvas(), Rect(0, 0, 10, 10), DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    EXPECT_EQ(Pixel(0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(9, 9), ColorToRGB(clBtnHighlight));
}

TEST_F(FrameControlTest, ComboArrowPointsDown)
{
    TCanvasRecorder recorder(Canvas());
    DrawFrameControl(Canvas(), Rect(0, 0, 16, 16), DFC_SCROLL, DFCS_SCROLLCOMBOBOX | DFCS_FLAT);
    const auto arrows = recorder.Of(TCanvasOperation::Polygon);
    ASSERT_EQ(arrows.size(), 1u);
    // Half base 4, half height 2, around the centre (8, 8).
    EXPECT_EQ(arrows[0].Points, (std::vector<TPoint> { { 4, 6 }, { 12, 6 }, { 8, 10 } }));
    EXPECT_EQ(arrows[0].BrushColor, clBtnText);
}
