#include "platform/graphics/TransparentBitmap.h"

#include "platform/graphics/Bitmap.h"

#include "PaintFixture.h"

#include <gtest/gtest.h>

namespace {

// A strip of two 3 x 3 cells: a lime cell with a black middle, a blue cell with a red middle.
std::unique_ptr<TBitmap> TwoCells()
{
    auto strip = std::make_unique<TBitmap>(6, 3);
    strip->Canvas().Brush().SetColor(clLime);
    strip->Canvas().FillRect(Rect(0, 0, 3, 3));
    strip->Canvas().Brush().SetColor(clBlue);
    strip->Canvas().FillRect(Rect(3, 0, 6, 3));
    strip->Canvas().SetPixel(1, 1, clBlack);
    strip->Canvas().SetPixel(4, 1, clRed);
    return strip;
}

} // namespace

class TransparentBitmapTest : public PaintFixture {};

// Each part takes its own bottom-left pixel as the colour to leave out.
TEST_F(TransparentBitmapTest, LeavesOutThePartsBottomLeftColour)
{
    const auto strip = TwoCells();
    DrawTransparentBitmap(Canvas(), 1, 1, *strip, Rect(0, 0, 3, 3));
    DrawTransparentBitmap(Canvas(), 5, 1, *strip, Rect(3, 0, 6, 3));
    EXPECT_EQ(Picture(Rect(0, 0, 9, 5)), ".........\n"
                                         ".........\n"
                                         "..#...o..\n"
                                         ".........\n"
                                         ".........\n");
}

TEST_F(TransparentBitmapTest, KeepsToTheClipAndToTheBitmap)
{
    const auto strip = TwoCells();
    strip->Canvas().SetPixel(0, 0, clBlack);
    Canvas().IntersectClipRect(Rect(0, 0, 2, 24));
    DrawTransparentBitmap(Canvas(), 0, 0, *strip, Rect(0, 0, 3, 3));
    EXPECT_EQ(Picture(Rect(0, 0, 3, 2)), "#..\n.#.\n") << "the third column lies outside the clip";
    Canvas().ResetClip();
    // Parts reaching past the bitmap, and empty parts, draw nothing.
    DrawTransparentBitmap(Canvas(), 10, 10, *strip, Rect(4, 0, 8, 3));
    DrawTransparentBitmap(Canvas(), 10, 10, *strip, Rect(2, 2, 2, 2));
    EXPECT_EQ(Picture(Rect(10, 10, 14, 13)), "....\n....\n....\n");
}
