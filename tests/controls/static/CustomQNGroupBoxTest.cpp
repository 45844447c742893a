/*
 * Tests the group box's frame and caption painting. It covers the etched or flat line through the
 * middle of the caption's height, the gap the caption leaves in that line, and the caption's place
 * in right-to-left mode. A subclass exposes SetCtl3D, and AddGroup gives each box a white
 * background so the frame colours stand out. CaptionHeight is the font's height for "0", from
 * which the tests derive the frame's top row. The last test checks pixels of two shown boxes.
 */
#include "controls/static/CustomQNGroupBox.h"

#include "platform/graphics/CanvasRecorder.h"
#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"
#include "tests/platform/ui/TestOutput.h"
#include "tools/markup/MarkupReplacements.h"

#include "tests/controls/ShownPixels.h"

#include <gtest/gtest.h>

namespace {

class TGroupBoxUnderTest : public TCustomQNGroupBox {
public:
    explicit TGroupBoxUnderTest(TComponent* owner) : TCustomQNGroupBox(owner) {}
    using TCustomQNGroupBox::SetCtl3D;
};

class CustomQNGroupBoxTest : public ShownFormFixture {
protected:
    TGroupBoxUnderTest* AddGroup(const String& caption, TRect bounds = Rect(10, 10, 190, 90))
    {
        auto* group = Add<TGroupBoxUnderTest>(bounds);
        group->SetColor(clWhite);
        group->SetCaption(caption);
        return group;
    }
    Integer CaptionHeight(const TControl& control) { return TextSize(control.GetFont(), u"0").cy; }
};

TEST_F(CustomQNGroupBoxTest, TheEtchedFrameRunsThroughTheMiddleOfTheCaptionLine)
{
    TGroupBoxUnderTest* group = AddGroup(u"");
    FForm->Show();
    // The top line sits at half the caption height less one; for example, a height of 16 puts the
    // shadow at row 7 and the lit line at row 8.
    const Integer top = CaptionHeight(*group) / 2 - 1;
    const TPaintedView view(*group);
    EXPECT_EQ(view.At(40, top), ColorToRGB(clBtnShadow)) << "the shadowed line";
    EXPECT_EQ(view.At(40, top + 1), ColorToRGB(clBtnHighlight)) << "the lit line below it";
    EXPECT_EQ(view.At(40, top - 1), ColorToRGB(clWhite)) << "the group's own colour above";
    // In a 180-wide box the right edge pairs the same way: column 179 is lit and column 178 is
    // shadowed.
    EXPECT_EQ(view.At(179, 40), ColorToRGB(clBtnHighlight)) << "the lit line at the right edge";
    EXPECT_EQ(view.At(178, 40), ColorToRGB(clBtnShadow));

    // Without Ctl3D the frame is a single window-frame line, with the group's colour below it.
    group->SetCtl3D(false);
    const TPaintedView flat(*group);
    EXPECT_EQ(flat.At(40, top), ColorToRGB(clWindowFrame)) << "without Ctl3D a single line";
    EXPECT_EQ(flat.At(40, top + 1), ColorToRGB(clWhite));
}

TEST_F(CustomQNGroupBoxTest, AMarkedUpCaptionHidesTheFrameLineBehindItsRawExtent)
{
    TGroupBoxUnderTest* group = AddGroup(u"!BObieg!b");
    FForm->Show();
    TCanvasRecorder recorder(group->Canvas());
    group->Repaint();
    EXPECT_EQ(recorder.DrawnText(), u"Obieg");
    const std::vector<TCanvasRecord> runs = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].FontStyle.Contains(fsBold));
    // The caption is drawn once, bold and without its codes, at x 8 on the box's top edge.
    EXPECT_EQ(runs[0].Point, Point(8, 0));

    const Integer top = CaptionHeight(*group) / 2 - 1;
    // The drawn width from MeasureMarkupWidth must be clear of frame pixels, while the line is
    // expected back one pixel past the raw caption's width, codes included.
    const Integer rawWidth = TextSize(group->GetFont(), u"!BObieg!b").cx;
    TCanvas measure;
    measure.Font().Assign(&group->GetFont());
    const Integer drawnWidth = MeasureMarkupWidth(measure, u"!BObieg!b");
    const TPaintedView view(*group);
    EXPECT_EQ(view.At(6, top), ColorToRGB(clBtnShadow)) << "the frame runs up to the caption";
    EXPECT_EQ(view.Count(Rect(8, top, 8 + drawnWidth, top + 2), clBtnShadow), 0) << "and not behind it";
    EXPECT_EQ(view.At(8 + rawWidth + 1, top), ColorToRGB(clBtnShadow)) << "it goes on after the caption";
}

TEST_F(CustomQNGroupBoxTest, RightToLeftTheCaptionStandsAtTheRight)
{
    TGroupBoxUnderTest* group = AddGroup(u"Obieg");
    group->SetBiDiMode(bdRightToLeft);
    FForm->Show();
    TCanvasRecorder recorder(group->Canvas());
    group->Repaint();
    const std::vector<TCanvasRecord> runs = recorder.Of(TCanvasOperation::TextOut);
    ASSERT_EQ(runs.size(), 1u);
    // Right to left, the caption ends 8 pixels from the right edge: x = width - text width - 8.
    EXPECT_EQ(runs[0].Point.X, group->GetWidth() - TextSize(group->GetFont(), u"Obieg").cx - 8);
}

// Group boxes with plain and marked-up captions, etched and flat, for a person to look at.
TEST_F(CustomQNGroupBoxTest, GroupBoxesShowOnTheScreen)
{
    FForm->SetBounds(20, 20, 400, 160);
    FForm->SetCaption(u"Ramki");
    TGroupBoxUnderTest* raised = AddGroup(u"Obieg grzewczy", Rect(8, 8, 188, 110));
    raised->SetColor(clBtnFace);
    TGroupBoxUnderTest* flat = AddGroup(u"!BTemperatura!b zasilania", Rect(196, 8, 376, 110));
    flat->SetColor(clBtnFace);
    flat->SetCtl3D(false);
    FForm->Show();
    EXPECT_TRUE(WriteScreenForViewing("qn-group-boxes.png"));

    // The frame runs along the bottom; at the top the caption's box hides it
    // from 8 pixels in.
    for (TGroupBoxUnderTest* group : { raised, flat }) {
        const TShownPixels shown = ShownPixelsOf(*group);
        const TColor line = group == raised ? clBtnShadow : clWindowFrame;
        // Rows 100 and 101 hold the bottom line; more than 150 of their 360 pixels must be
        // frame-coloured.
        EXPECT_GT(shown.Count(Rect(0, 100, 180, 102), line), 150) << "the bottom of the frame";
        // Ignoring the face, highlight and frame colours in the top 16 rows leaves the caption
        // text's extent.
        const TRect caption = shown.ExtentOnTop(Rect(0, 0, 180, 16), { clBtnFace, clBtnHighlight, line });
        ASSERT_FALSE(caption.IsEmpty());
        EXPECT_GE(caption.Left, 8);
        EXPECT_LE(caption.Left, 10);
        // The frame's top row is found in column 1. On that row the caption's span must hold no
        // frame colour, while the span from four pixels after the caption to column 170 must.
        const Integer frameTop = shown.Extent(Rect(1, 0, 2, 20), line).Top;
        EXPECT_EQ(shown.Count(Rect(caption.Left, frameTop, caption.Right, frameTop + 1), line), 0)
            << "no frame line behind the caption";
        EXPECT_GT(shown.Count(Rect(caption.Right + 4, frameTop, 170, frameTop + 1), line), 0) << "the line after it";
    }
}

} // namespace
