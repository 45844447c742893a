/*
 * Checks, by reading painted pixels, how a group box draws its frame and caption in the classic
 * 3D, flat and themed styles, and where its client area lies. Every box comes from AddGroupBox on
 * a yellow ground, so any pixel the box leaves unpainted reads as yellow. The frame's top line is
 * located from the height of the caption font.
 */
#include "platform/stdctrls/GroupBoxes.h"

#include "platform/ui/Themes.h"

#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include <gtest/gtest.h>

namespace {

class GroupBoxesTest : public ShownFormFixture {
protected:
    TGroupBox* AddGroupBox(const String& caption)
    {
        // The box is 150 x 80, so its right frame columns are x = 148 and 149 and its bottom is y
        // = 79.
        auto* box = Add<TGroupBox>(Bounds(10, 10, 150, 80));
        box->SetColor(clYellow);
        box->SetCaption(caption);
        return box;
    }

    // The height of "0" in the box's font stands for one caption line, whether or not the caption
    // has any text.
    Integer CaptionHeight(const TGroupBox& box) const { return TextSize(box.GetFont(), u"0").cy; }
};

TEST_F(GroupBoxesTest, TheEtchedFrameRunsThroughTheMiddleOfTheCaptionLine)
{
    TGroupBox* box = AddGroupBox(u"");
    FForm->Show();
    // The top frame line sits just above the middle of the caption line: with a caption height of
    // 13, for example, 13 / 2 - 1 gives the shadow line at y = 5 and the highlight at y = 6.
    const Integer line = CaptionHeight(*box) / 2 - 1;
    const TPaintedView view(*box);
    EXPECT_EQ(view.At(40, line), ColorToRGB(clBtnShadow));
    EXPECT_EQ(view.At(40, line + 1), ColorToRGB(clBtnHighlight));
    // The left and right edges each pair a shadow column with a highlight column next to it.
    EXPECT_EQ(view.At(0, 50), ColorToRGB(clBtnShadow));
    EXPECT_EQ(view.At(1, 50), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(view.At(148, 50), ColorToRGB(clBtnShadow));
    EXPECT_EQ(view.At(149, 50), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(view.At(40, line - 1), ColorToRGB(clYellow)) << "above the frame: the box's colour";

    // With Ctl3D off there is one clWindowFrame line and no highlight, so the row below it shows
    // the box's yellow.
    box->SetCtl3D(false);
    const TPaintedView flat(*box);
    EXPECT_EQ(flat.At(40, line), ColorToRGB(clWindowFrame));
    EXPECT_EQ(flat.At(40, line + 1), ColorToRGB(clYellow));
}

TEST_F(GroupBoxesTest, TheCaptionHidesTheFrameLineBehindIt)
{
    TGroupBox* box = AddGroupBox(u"Opcje");
    box->GetFont().SetColor(clBlack);
    FForm->Show();
    const Integer line = CaptionHeight(*box) / 2 - 1;
    const Integer width = TextSize(box->GetFont(), u"Opcje").cx;
    const TPaintedView view(*box);
    // The caption starts at x = 8, and in the text's span along the frame line no shadow pixel may
    // remain.
    EXPECT_EQ(view.Count(Rect(8, line, 8 + width, line + 1), clBtnShadow), 0) << "the line is covered";
    EXPECT_GT(view.CountUnlike(Rect(8, 0, 8 + width, CaptionHeight(*box)), clYellow), 20) << "the caption";
    // Two pixels past the caption's width the frame line shows again.
    EXPECT_EQ(view.At(8 + width + 2, line), ColorToRGB(clBtnShadow)) << "the line goes on after it";
}

TEST_F(GroupBoxesTest, TheClientAreaLiesBelowTheCaptionInsideTheFrame)
{
    TGroupBox* box = AddGroupBox(u"Opcje");
    TRect client = Rect(0, 0, 150, 80);
    box->AdjustClientRect(client);
    // The client area is inset 2 pixels on the left, right and bottom and starts 2 below the
    // caption; with a caption height of 13 this is Rect(2, 15, 148, 78).
    EXPECT_EQ(client, Rect(2, CaptionHeight(*box) + 2, 148, 78));
}

} // namespace

// With visual styles the frame is the theme's single light line, whatever Ctl3D says.
TEST_F(GroupBoxesTest, TheThemedFrameIsOneLightLine)
{
    // themed lives until the end of the test, so both paintings below are made with visual styles.
    TThemedScope themed;
    TGroupBox* box = AddGroupBox(u"");
    FForm->Show();
    const Integer line = CaptionHeight(*box) / 2 - 1;
    const TPaintedView view(*box);
    // The theme's frame colour is not fixed, so it is read here and then compared with the side
    // edges.
    const TColor frame = view.At(40, line);
    EXPECT_NE(frame, ColorToRGB(clBtnShadow));
    EXPECT_NE(frame, ColorToRGB(clYellow));
    EXPECT_EQ(view.At(40, line + 1), ColorToRGB(clYellow)) << "one line only";
    EXPECT_EQ(view.At(0, 50), frame);
    EXPECT_EQ(view.At(149, 50), frame);

    box->SetEnabled(false);
    const TPaintedView disabled(*box);
    // Disabling the box must change the frame colour read at the same spot.
    EXPECT_NE(disabled.At(40, line), frame) << "a disabled box has a lighter frame";
}
