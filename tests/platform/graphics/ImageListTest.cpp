#include "platform/graphics/ImageList.h"

#include "platform/classes/Streams.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Surface.h"

#include <memory>

#include "PaintFixture.h"

#include <gtest/gtest.h>

class ImageListTest : public PaintFixture {
protected:
    // A lime 4 x 4 picture with a black pixel at (1, 1), transparent.
    static std::unique_ptr<TBitmap> MakePicture()
    {
        auto image = std::make_unique<TBitmap>(4, 4);
        image->Canvas().Brush().SetColor(clLime);
        image->Canvas().FillRect(Rect(0, 0, 4, 4));
        image->Canvas().SetPixel(1, 1, clBlack);
        image->SetTransparent(true);
        return image;
    }

    const std::unique_ptr<TBitmap> FPicture = MakePicture();

    TImageList FList { nullptr, 4, 4 };
};

TEST_F(ImageListTest, AddKeepsListSizeAndTransparency)
{
    EXPECT_EQ(FList.Add(*FPicture), 0);
    EXPECT_EQ(FList.Add(TBitmap(10, 2)), 1);
    EXPECT_EQ(FList.Count(), 2);
    FList.Draw(Canvas(), 2, 2, 0);
    EXPECT_EQ(Pixel(3, 3), clBlack);
    EXPECT_EQ(Pixel(2, 2), Background) << "the transparent colour is left out";
    FList.SetWidth(8);
    EXPECT_EQ(FList.Count(), 0) << "a new size clears the list";
}

TEST_F(ImageListTest, DisabledShowsTheShapeInShadow)
{
    FList.Add(*FPicture);
    FList.Draw(Canvas(), 0, 0, 0, false);
    EXPECT_EQ(Pixel(1, 1), ColorToRGB(clBtnShadow));
    EXPECT_EQ(Pixel(0, 0), Background);
    EXPECT_EQ(Canvas().Brush().GetColor(), BrushColor);
}

TEST_F(ImageListTest, IndexOutsideDrawsNothing)
{
    FList.Add(*FPicture);
    TCanvasRecorder recorder(Canvas());
    FList.Draw(Canvas(), 0, 0, 1);
    FList.Draw(Canvas(), 0, 0, -1);
    EXPECT_TRUE(recorder.Records().empty());
    EXPECT_EQ(Pixel(1, 1), Background);
}

TEST_F(ImageListTest, TheStripOfAResourceBringsThePicturesBack)
{
    FList.Add(*FPicture);
    TBitmap red(4, 4);
    red.Canvas().Brush().SetColor(clRed);
    red.Canvas().FillRect(Rect(0, 0, 4, 4));
    FList.Add(red);
    TMemoryStream stream;
    FList.WriteStrip(stream);

    for (const bool masked : { true, false }) {
        TImageList read(nullptr, 4, 4);
        read.SetMasked(masked);
        stream.SetPosition(0);
        read.ReadStrip(stream);
        ASSERT_EQ(read.Count(), 2);
        TBitmap copy(4, 4);
        read.GetBitmap(0, copy);
        EXPECT_EQ(copy.Canvas().GetPixel(1, 1), clBlack);
        EXPECT_EQ(copy.Canvas().GetPixel(0, 0), masked ? clWhite : clLime)
            << "a masked list leaves the strip's bottom-left colour out";
        read.GetBitmap(1, copy);
        EXPECT_EQ(copy.Canvas().GetPixel(2, 2), clRed) << "the strip's colour is left out, not each picture's own";
    }
}
