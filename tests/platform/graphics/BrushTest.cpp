#include "platform/graphics/Brush.h"

#include <gtest/gtest.h>

TEST(Brush, AColourMakesAClearBrushSolid)
{
    TBrush brush;
    brush.SetStyle(bsClear);
    brush.SetColor(brush.GetColor());
    EXPECT_EQ(brush.GetStyle(), bsSolid);

    brush.SetStyle(bsCross);
    brush.SetColor(clRed);
    EXPECT_EQ(brush.GetStyle(), bsCross);
}
