#include "platform/graphics/Brush.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"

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

TEST(Brush, ABitmapFillsAsARepeatedPatternFromTheCanvasOrigin)
{
    TBitmap pattern(2, 2);
    pattern.Canvas().SetPixel(0, 0, clRed);
    pattern.Canvas().SetPixel(1, 0, clBlue);
    pattern.Canvas().SetPixel(0, 1, clBlue);
    pattern.Canvas().SetPixel(1, 1, clRed);
    TBitmap target(6, 4);
    TCanvas& canvas = target.Canvas();
    canvas.Brush().SetBitmap(&pattern);
    canvas.FillRect(TRect { 1, 1, 5, 3 });
    EXPECT_EQ(canvas.GetPixel(1, 1), clRed) << "(1, 1) of the pattern, repeated from (0, 0)";
    EXPECT_EQ(canvas.GetPixel(2, 1), clBlue);
    EXPECT_EQ(canvas.GetPixel(4, 2), clRed);
    EXPECT_EQ(canvas.GetPixel(0, 0), clWhite) << "outside the rectangle";
    EXPECT_EQ(canvas.GetPixel(5, 2), clWhite);

    TBrush copy;
    copy.Assign(&canvas.Brush());
    EXPECT_EQ(copy.GetBitmap(), &pattern);
    canvas.Brush().SetStyle(bsClear);
    canvas.FillRect(TRect { 0, 0, 6, 4 });
    EXPECT_EQ(canvas.GetPixel(0, 0), clWhite) << "a clear brush fills nothing, bitmap or not";
}

TEST(Brush, TheSystemColourBrushesAreSolidInTheTablesColourAndOnlyForItsIndices)
{
    for (Integer index : { COLOR_SCROLLBAR, COLOR_WINDOWTEXT, COLOR_BTNSHADOW, COLOR_ENDCOLORS }) {
        const TBrush* brush = GetSysColorBrush(index);
        ASSERT_NE(brush, nullptr) << "index " << index;
        EXPECT_EQ(brush->GetColor(), GetSysColor(index)) << "index " << index;
        EXPECT_EQ(brush->GetStyle(), bsSolid);
    }
    EXPECT_EQ(GetSysColorBrush(COLOR_WINDOWTEXT), GetSysColorBrush(COLOR_WINDOWTEXT)) << "one shared brush";
    EXPECT_EQ(GetSysColorBrush(-1), nullptr);
    EXPECT_EQ(GetSysColorBrush(COLOR_ENDCOLORS + 1), nullptr);
}
