#include "platform/graphics/BitmapTransfer.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Surface.h"

#include "PaintFixture.h"

#include <gtest/gtest.h>

namespace {

// 2 x 2: black, lime / blue, lime.
std::unique_ptr<TBitmap> Checker()
{
    auto bitmap = std::make_unique<TBitmap>(2, 2);
    bitmap->Canvas().SetPixel(0, 0, clBlack);
    bitmap->Canvas().SetPixel(1, 0, clLime);
    bitmap->Canvas().SetPixel(0, 1, clBlue);
    bitmap->Canvas().SetPixel(1, 1, clLime);
    return bitmap;
}

} // namespace

class BitmapTransferTest : public PaintFixture {};

TEST_F(BitmapTransferTest, CopyAndBrushWhereBlack)
{
    const auto source = Checker();
    EXPECT_TRUE(BitBlt(Canvas(), 3, 3, 2, 2, *source, 0, 0, SRCCOPY));
    EXPECT_EQ(Picture(Rect(3, 3, 5, 5)), "#?\n??\n");
    EXPECT_TRUE(BitBlt(Canvas(), 10, 10, 2, 2, *source, 0, 0, ROP_DSPDxax));
    EXPECT_EQ(Picture(Rect(10, 10, 12, 12)), "o.\n..\n");
    EXPECT_FALSE(BitBlt(Canvas(), 0, 0, 2, 2, *source, 0, 0, 0x00550009));
    EXPECT_EQ(Pixel(0, 0), Background);
}

TEST_F(BitmapTransferTest, StaysInsideTheClip)
{
    const auto source = Checker();
    Canvas().IntersectClipRect(Rect(4, 0, 24, 24));
    BitBlt(Canvas(), 3, 3, 2, 2, *source, 0, 0, SRCCOPY);
    EXPECT_EQ(Pixel(3, 3), Background);
    EXPECT_EQ(Pixel(4, 3), clLime);
}

TEST_F(BitmapTransferTest, StretchTakesNearestPixelAndLeavesTransparentOut)
{
    const auto source = Checker();
    StretchDrawTransparent(Canvas(), Rect(0, 0, 4, 4), *source, clLime);
    EXPECT_EQ(Picture(Rect(0, 0, 4, 4)), "##..\n##..\n??..\n??..\n");
    source->SetTransparent(false);
    StretchDraw(Canvas(), Rect(8, 0, 12, 2), *source);
    EXPECT_EQ(Pixel(11, 0), clLime);
}

TEST_F(BitmapTransferTest, BrushCopyPutsTheBrushForTheColour)
{
    const auto source = Checker();
    BrushCopy(Canvas(), Rect(0, 0, 2, 2), *source, Rect(0, 0, 2, 2), clLime);
    EXPECT_EQ(Picture(Rect(0, 0, 2, 2)), "#o\n?o\n");
    Canvas().Brush().SetStyle(bsClear);
    BrushCopy(Canvas(), Rect(5, 0, 7, 2), *source, Rect(0, 0, 2, 2), clLime);
    EXPECT_EQ(Picture(Rect(5, 0, 7, 2)), "#.\n?.\n");
}

TEST_F(BitmapTransferTest, MonochromeCopyWhitensOnlyTheBackground)
{
    const auto mono = MonochromeCopy(*Checker(), clLime);
    EXPECT_EQ(mono->Surface().Pixel(0, 0), clBlack);
    EXPECT_EQ(mono->Surface().Pixel(0, 1), clBlack);
    EXPECT_EQ(mono->Surface().Pixel(1, 0), clWhite);
    EXPECT_EQ(mono->Surface().Pixel(1, 1), clWhite);
}
