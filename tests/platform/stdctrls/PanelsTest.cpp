/*
 * Checks TPanel's defaults and the floors on its setters, then shows panels on the fixture's form
 * and reads their pixels through TPaintedView. The pixel tests cover the bevels, the border and
 * the face, where the caption lands for each alignment, and the window style that bsSingle sets.
 * AddPanel gives every shown test the same yellow 120 by 60 panel, so face pixels stand apart from
 * bevel colours and caption ink.
 */
#include "platform/stdctrls/Panels.h"

#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include <gtest/gtest.h>

namespace {

class PanelsTest : public ShownFormFixture {
protected:
    // The pixel coordinates in the tests below assume this size: 120 wide and 60 high at (10, 10),
    // with a yellow face.
    TPanel* AddPanel()
    {
        auto* panel = Add<TPanel>(Bounds(10, 10, 120, 60));
        panel->SetColor(clYellow);
        return panel;
    }
};

TEST_F(PanelsTest, NewPanelIsARaisedButtonFaceContainer)
{
    // No owner and never shown: only what the constructor sets is read here.
    TPanel panel(nullptr);
    EXPECT_EQ(panel.GetWidth(), 185);
    EXPECT_EQ(panel.GetHeight(), 41);
    EXPECT_EQ(panel.GetColor(), clBtnFace);
    EXPECT_EQ(panel.GetBevelOuter(), bvRaised);
    EXPECT_EQ(panel.GetBevelInner(), bvNone);
    EXPECT_EQ(panel.GetAlignment(), taCenter);
    EXPECT_TRUE(panel.GetControlStyle().Contains(csAcceptsControls));

    // Frame widths have floors: a bevel width of 0 reads back as 1, and a negative border width
    // reads back as 0.
    panel.SetBevelWidth(0);
    EXPECT_EQ(panel.GetBevelWidth(), 1);
    panel.SetBorderWidth(-3);
    EXPECT_EQ(panel.GetBorderWidth(), 0);
}

TEST_F(PanelsTest, PaintsOuterBevelBorderInnerBevelAndFace)
{
    TPanel* panel = AddPanel();
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    panel->SetBevelInner(bvLowered);
    FForm->Show();
    const TPaintedView view(*panel);
    // Outer raised bevel: pixels 0-1; border: 2-4; inner lowered bevel: 5-6; face from 7.
    EXPECT_EQ(view.At(0, 30), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(view.At(1, 30), ColorToRGB(clBtnHighlight));
    // The far side of a raised bevel is dark, and 119 is the last of the 120 columns.
    EXPECT_EQ(view.At(119, 30), ColorToRGB(clBtnShadow));
    EXPECT_EQ(view.At(3, 30), ColorToRGB(clYellow));
    EXPECT_EQ(view.At(5, 30), ColorToRGB(clBtnShadow));
    EXPECT_EQ(view.At(6, 30), ColorToRGB(clBtnShadow));
    // On the right the order runs back from the edge: outer bevel at 118-119, border at 115-117,
    // inner bevel at 113-114. So 114 is the lit far side of the lowered inner bevel.
    EXPECT_EQ(view.At(114, 30), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(view.At(7, 30), ColorToRGB(clYellow));

    TRect client = panel->GetClientRect();
    // AdjustClientRect takes 2 + 3 + 2 = 7 off each side of the 120 by 60 client area, which
    // leaves 7..113 by 7..53 for child controls.
    panel->AdjustClientRect(client);
    EXPECT_EQ(client, Rect(7, 7, 113, 53)) << "children go inside the frame";
}

TEST_F(PanelsTest, CaptionIsCentredOnOneLineByAlignment)
{
    TPanel* panel = AddPanel();
    panel->SetCaption(u"WWW");
    panel->GetFont().SetColor(clBlack);
    FForm->Show();
    const TSize text = TextSize(panel->GetFont(), u"WWW");
    // The caption is centred vertically. With a text height of 13, top would be (60 - 13) / 2 =
    // 23, and the rows above top and below top + cy must stay yellow.
    const Integer top = (60 - text.cy) / 2;
    const TRect line = Rect(1, top, 119, top + text.cy);
    const Integer centredLeft = (120 - text.cx) / 2;
    {
        const TPaintedView view(*panel);
        // More than 20 non-yellow pixels in the centred box show the text was drawn there. The
        // empty bands above and below show that only one line was drawn.
        EXPECT_GT(view.CountUnlike(Rect(centredLeft, top, centredLeft + text.cx, top + text.cy), clYellow), 20);
        EXPECT_EQ(view.CountUnlike(Rect(1, 1, 119, top), clYellow), 0) << "nothing above the line";
        EXPECT_EQ(view.CountUnlike(Rect(1, top + text.cy, 119, 59), clYellow), 0) << "nothing below it";
    }
    panel->SetAlignment(taLeftJustify);
    const TPaintedView view(*panel);
    // Left-justified text starts at x 1, just inside the default one-pixel bevel. Nothing may be
    // drawn past its width plus one.
    EXPECT_GT(view.CountUnlike(Rect(1, top, 1 + text.cx, top + text.cy), clYellow), 20);
    EXPECT_EQ(view.CountUnlike(Rect(1 + text.cx + 1, line.Top, 119, line.Bottom), clYellow), 0);
}

TEST_F(PanelsTest, ASingleBorderStyleGivesTheWindowAFrame)
{
    TPanel* panel = AddPanel();
    FForm->Show();
    EXPECT_EQ(panel->ClientWidth(), 120);
    panel->SetBorderStyle(bsSingle);
    // bsSingle puts WS_BORDER into the window style, and the frame it draws narrows the client
    // area below the 120 the panel had.
    EXPECT_NE(GetWindowLongW(panel->GetHandle(), GWL_STYLE) & static_cast<Integer>(WS_BORDER), 0);
    EXPECT_LT(panel->ClientWidth(), 120);
}

} // namespace
