#include "platform/ui/Frame3D.h"

#include "platform/graphics/Bitmap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The bitmap's pixels as rows of letters: T top colour, B bottom colour, . white.
std::string Picture(const TBitmap& bitmap)
{
    std::string rows;
    for (Integer y = 0; y < bitmap.GetHeight(); ++y) {
        for (Integer x = 0; x < bitmap.GetWidth(); ++x) {
            const TColor pixel = bitmap.Canvas().GetPixel(x, y);
            rows += pixel == clRed ? 'T' : pixel == clBlue ? 'B' : '.';
        }
        rows += '\n';
    }
    return rows;
}

TEST(Frame3DTest, DrawsNestedFramesAndMovesTheRectangleIn)
{
    TBitmap bitmap(6, 5);
    TRect rect = Rect(0, 0, 6, 5);
    bitmap.Canvas().Brush().SetColor(clLime);
    Frame3D(bitmap.Canvas(), rect, clRed, clBlue, 2);
    EXPECT_EQ(Picture(bitmap), "TTTTTB\n"
                               "TTTTBB\n"
                               "TT..BB\n"
                               "TBBBBB\n"
                               "BBBBBB\n");
    EXPECT_EQ(rect, Rect(2, 2, 4, 3));
    EXPECT_EQ(bitmap.Canvas().Brush().GetColor(), clLime) << "the brush is as it was";
}

TEST(Frame3DTest, WidthZeroDrawsNothing)
{
    TBitmap bitmap(4, 4);
    TRect rect = Rect(0, 0, 4, 4);
    Frame3D(bitmap.Canvas(), rect, clRed, clBlue, 0);
    EXPECT_EQ(Picture(bitmap), "....\n....\n....\n....\n");
    EXPECT_EQ(rect, Rect(0, 0, 4, 4));
}

} // namespace
