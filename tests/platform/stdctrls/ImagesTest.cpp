/*
 * Tests where an image control places its picture and how it paints it. A parameterised suite
 * calls DestRect on a bare 100 x 50 image for each mix of the stretch, proportional and centre
 * flags. Form-based tests then check AutoSize, stretched and transparent painting read back as
 * pixels, and that a damaged file fails to load without changing the current picture.
 */
#include "platform/stdctrls/Images.h"

#include "tests/platform/ui/PaintedPixels.h"
#include "tests/platform/ui/ShownFormFixture.h"

#include <gtest/gtest.h>

#include "tests/platform/ui/CaseName.h"

#include <ostream>

namespace {

// Gives one picture size, the three placement flags and the rectangle DestRect should return
// inside the 100 x 50 image.
struct TDestCase {
    std::string Name;
    Integer PictureWidth;
    Integer PictureHeight;
    bool Stretch;
    bool Proportional;
    bool Center;
    TRect Expected;
};

// Lets gtest print a parameter by its case name instead of its raw bytes.
void PrintTo(const TDestCase& c, std::ostream* os) { *os << c.Name; }

// A 100 x 50 image showing pictures of various sizes.
class ImageDestRectTest : public ::testing::TestWithParam<TDestCase> {};

TEST_P(ImageDestRectTest, PlacesThePicture)
{
    const TDestCase& c = GetParam();
    TImage image(nullptr);
    image.SetBounds(0, 0, 100, 50);
    TBitmap picture(c.PictureWidth, c.PictureHeight);
    image.Picture().SetBitmap(&picture);
    image.SetStretch(c.Stretch);
    image.SetProportional(c.Proportional);
    image.SetCenter(c.Center);
    EXPECT_EQ(image.DestRect(), c.Expected);
}

// Worked examples: centring 20 x 10 gives (100-20)/2 = 40 and (50-10)/2 = 20. A tall 10 x 20
// picture kept in proportion scales to 25 x 50 and is centred at (100-25)/2 = 37. A 300 x 100
// picture shrinks to 100 x 100*100/300 = 33.
INSTANTIATE_TEST_SUITE_P(Placements, ImageDestRectTest, ::testing::Values(
    TDestCase { "AtItsOwnSize", 20, 10, false, false, false, Rect(0, 0, 20, 10) },
    TDestCase { "Centred", 20, 10, false, false, true, Rect(40, 20, 60, 30) },
    TDestCase { "Stretched", 20, 10, true, false, false, Rect(0, 0, 100, 50) },
    TDestCase { "StretchedKeepingAWideAspect", 40, 10, true, true, false, Rect(0, 0, 100, 25) },
    TDestCase { "StretchedKeepingATallAspect", 10, 20, true, true, true, Rect(37, 0, 62, 50) },
    TDestCase { "ProportionalShrinksOnlyWhatIsTooLarge", 300, 100, false, true, false, Rect(0, 0, 100, 33) },
    TDestCase { "ProportionalLeavesASmallPicture", 30, 10, false, true, false, Rect(0, 0, 30, 10) }
), CaseName());

class ImagesTest : public ShownFormFixture {};

TEST_F(ImagesTest, AutoSizeTakesThePicturesSize)
{
    auto* image = Add<TImage>(Bounds(10, 10, 105, 105));
    image->SetAutoSize(true);
    TBitmap picture(30, 20);
    image->Picture().SetBitmap(&picture);
    EXPECT_EQ(image->GetWidth(), 30);
    EXPECT_EQ(image->GetHeight(), 20);
    // Clearing the picture leaves the AutoSize size as it was, 30 x 20.
    image->Picture().SetBitmap(nullptr);
    EXPECT_EQ(image->GetWidth(), 30) << "an empty picture leaves the size";
}

TEST_F(ImagesTest, ShowsThePictureStretchedAndTransparent)
{
    FForm->SetColor(clYellow);
    auto* image = Add<TImage>(Bounds(10, 10, 40, 40));
    // A red square in a white ground.
    TBitmap picture(4, 4);
    picture.Canvas().Brush().SetColor(clWhite);
    picture.Canvas().FillRect(Rect(0, 0, 4, 4));
    picture.Canvas().Brush().SetColor(clRed);
    picture.Canvas().FillRect(Rect(1, 1, 3, 3));
    image->Picture().SetBitmap(&picture);
    FForm->Show();
    {
        const TPaintedView view(*image);
        // Unstretched, the 4 x 4 bitmap sits at its own size in the top-left corner, and beyond it
        // the image paints nothing of its own.
        EXPECT_EQ(view.At(1, 1), ColorToRGB(clRed));
        EXPECT_EQ(view.At(0, 0), ColorToRGB(clWhite));
        EXPECT_EQ(view.At(10, 10), ColorToRGB(clYellow)) << "beyond the picture the form shows";
    }
    image->SetStretch(true);
    {
        const TPaintedView view(*image);
        // Stretching 4 x 4 to 40 x 40 is a factor of 10, so the 2 x 2 red square covers 400 pixels
        // and white covers the other 1200.
        EXPECT_EQ(view.Count(Rect(0, 0, 40, 40), clRed), 20 * 20);
        EXPECT_EQ(view.Count(Rect(0, 0, 40, 40), clWhite), 40 * 40 - 20 * 20);
    }
    image->SetTransparent(true);
    const TPaintedView view(*image);
    // With transparency the white ground must vanish, and the form's yellow fills exactly the 1200
    // pixels that were white.
    EXPECT_EQ(view.Count(Rect(0, 0, 40, 40), clWhite), 0) << "the ground's colour is left out";
    EXPECT_EQ(view.Count(Rect(0, 0, 40, 40), clYellow), 40 * 40 - 20 * 20);
}

TEST_F(ImagesTest, ADamagedFileLeavesThePictureAsItWas)
{
    auto* image = Add<TImage>(Bounds(10, 10, 40, 40));
    TBitmap picture(6, 5);
    image->Picture().SetBitmap(&picture);
    const std::string path = ::testing::TempDir() + "damaged-picture.bmp";
    {
        FILE* file = std::fopen(path.c_str(), "wb");
        ASSERT_NE(file, nullptr);
        // The text begins with the BMP signature "BM" but holds no valid bitmap, so loading it has
        // to fail.
        std::fputs("BM not a picture", file);
        std::fclose(file);
    }
    // The String is built from the path's chars one at a time.
    EXPECT_ANY_THROW(image->Picture().LoadFromFile(String(path.begin(), path.end())));
    // The 6 x 5 size checked here is the picture set before the failed load.
    EXPECT_EQ(image->Picture().GetWidth(), 6);
    EXPECT_EQ(image->Picture().GetHeight(), 5);
}

} // namespace
