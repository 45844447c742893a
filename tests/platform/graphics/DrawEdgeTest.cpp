#include "platform/graphics/DrawEdge.h"

#include "platform/graphics/Canvas.h"

#include "PaintFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DrawEdgeTest : public PaintFixture {};

struct TEdgeCase {
    const char* Name;
    Cardinal Edge;
    Cardinal Flags;
    // Along y = 5 of a 10 x 10 rectangle: the columns from the left, then from the right.
    std::vector<TColor> Left;
    std::vector<TColor> Right;
};

TEST_F(DrawEdgeTest, RingsAreNestedFromTheOutsideInWithOrWithoutAdjusting)
{
    const TEdgeCase cases[] = {
        { "raised", BDR_RAISEDOUTER | BDR_RAISEDINNER, BF_RECT, { cl3DLight, clBtnHighlight, Background },
          { cl3DDkShadow, clBtnShadow, Background } },
        { "sunken", BDR_SUNKENOUTER | BDR_SUNKENINNER, BF_RECT, { clBtnShadow, cl3DDkShadow, Background },
          { clBtnHighlight, cl3DLight, Background } },
        { "soft raised", BDR_RAISEDOUTER | BDR_RAISEDINNER, BF_RECT | BF_SOFT, { clBtnHighlight, cl3DLight },
          { cl3DDkShadow, clBtnShadow } },
        { "flat", BDR_SUNKENOUTER | BDR_RAISEDINNER, BF_RECT | BF_FLAT, { clBtnShadow, clBtnFace }, { clBtnShadow, clBtnFace } },
        { "mono", BDR_RAISEDOUTER | BDR_SUNKENINNER, BF_RECT | BF_MONO, { clWindowFrame, clWindow }, { clWindowFrame, clWindow } },
        { "inner cut alone", BDR_SUNKENINNER, BF_RECT, { cl3DDkShadow, Background }, { cl3DLight, Background } },
        { "left side only", BDR_RAISEDOUTER, BF_LEFT, { cl3DLight, Background }, { Background } },
    };
    for (const TEdgeCase& c : cases) {
        for (const bool adjust : { false, true }) {
            Canvas().Brush().SetColor(Background);
            Canvas().FillRect(Rect(0, 0, 24, 24));
            Canvas().Brush().SetColor(BrushColor);
            TRect rect = Rect(0, 0, 10, 10);
            DrawEdge(Canvas(), rect, c.Edge, c.Flags | (adjust ? BF_ADJUST : 0));
            for (std::size_t i = 0; i < c.Left.size(); ++i)
                EXPECT_EQ(Pixel(static_cast<Integer>(i), 5), ColorToRGB(c.Left[i])) << c.Name << " left " << i;
            for (std::size_t i = 0; i < c.Right.size(); ++i)
                EXPECT_EQ(Pixel(9 - static_cast<Integer>(i), 5), ColorToRGB(c.Right[i])) << c.Name << " right " << i;
            EXPECT_EQ(Canvas().Brush().GetColor(), BrushColor) << c.Name;
            if (!adjust) {
                EXPECT_EQ(rect, Rect(0, 0, 10, 10)) << c.Name;
            }
        }
    }
}

TEST_F(DrawEdgeTest, AdjustingMovesTheRectangleInByTheRingsOnTheSidesDrawn)
{
    TRect rect = Rect(0, 0, 10, 10);
    DrawEdge(Canvas(), rect, BDR_RAISEDOUTER | BDR_SUNKENINNER, BF_LEFT | BF_BOTTOM | BF_ADJUST);
    EXPECT_EQ(rect, Rect(2, 0, 10, 8));
    EXPECT_EQ(Pixel(9, 9), ColorToRGB(cl3DDkShadow)) << "the bottom owns the corner it shares with no right side";
}

} // namespace
