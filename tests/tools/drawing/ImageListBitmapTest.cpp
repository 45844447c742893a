/*
 * Tests GetImageListBitmap, which copies one image of a TImageList into a bitmap with its
 * transparent pixels shown as fuchsia, and MakeImageKey, which folds a reference and an index into
 * one 64-bit key. The fixture fills an 8 x 6 list with two transparent images on lime. Each test
 * sits between the drawing helpers unit's initialise and finalise calls. The bitmap checks show
 * that one shared bitmap comes back for each image, overwritten on every call, and null for an
 * index or list that cannot be used.
 */
#include "tools/drawing/ImageListBitmap.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Surface.h"

#include "DrawingCanvasFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ImageListBitmapTest : public ::testing::Test {
protected:
    ImageListBitmapTest()
    {
        // Initialised for each test and finalised in the destructor, so every test starts with the
        // unit in the same state.
        InitializeDrawingHelpersUnit();
        // Two transparent images on lime: a red pixel at (1, 1), a blue one at (2, 3).
        for (const auto& [point, color] : { std::pair { TPoint { 1, 1 }, clRed }, std::pair { TPoint { 2, 3 }, clBlue } }) {
            const auto image = MakeGlyph(8, 6, clLime, { { point, color } });
            // Marks the image as transparent; the test below expects its lime background to come
            // back as fuchsia.
            image->SetTransparent(true);
            FList.Add(*image);
        }
    }
    ~ImageListBitmapTest() override { FinalizeDrawingHelpersUnit(); }

    // An 8 x 6 list with no owner, matching the size of the glyphs added above.
    TImageList FList { nullptr, 8, 6 };
};

} // namespace

TEST_F(ImageListBitmapTest, ImageOnFuchsia)
{
    TBitmap* bitmap = GetImageListBitmap(&FList, 1);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetWidth(), 8);
    EXPECT_EQ(bitmap->GetHeight(), 6);
    for (Integer y = 0; y < 6; ++y)
        for (Integer x = 0; x < 8; ++x)
            EXPECT_EQ(bitmap->Surface().Pixel(x, y), x == 2 && y == 3 ? clBlue : clFuchsia) << x << ", " << y;

    // The same shared bitmap, now holding the other image and nothing of the first.
    EXPECT_EQ(GetImageListBitmap(&FList, 0), bitmap);
    EXPECT_EQ(bitmap->Surface().Pixel(1, 1), clRed);
    EXPECT_EQ(bitmap->Surface().Pixel(2, 3), clFuchsia);
}

TEST_F(ImageListBitmapTest, NoneOutsideTheList)
{
    // Count() is one past the last index, so it falls outside the list just as -1 does.
    EXPECT_EQ(GetImageListBitmap(&FList, FList.Count()), nullptr);
    EXPECT_EQ(GetImageListBitmap(&FList, -1), nullptr);
    EXPECT_EQ(GetImageListBitmap(nullptr, 0), nullptr);
}

// Gets a bitmap with no InitializeDrawingHelpersUnit call first, then finalises the unit as the
// fixture tests do.
TEST(ImageListBitmapUnit, WorksBeforeInitialisation)
{
    TImageList list(nullptr, 4, 4);
    list.Add(TBitmap(4, 4));
    ASSERT_NE(GetImageListBitmap(&list, 0), nullptr);
    FinalizeDrawingHelpersUnit();
}

struct ImageKeyCase {
    std::string Name;
    Cardinal Reference;
    Integer Index;
    Int64 Key;
};

class ImageKeyTest : public ::testing::TestWithParam<ImageKeyCase> {};

TEST_P(ImageKeyTest, Key)
{
    const ImageKeyCase& c = GetParam();
    EXPECT_EQ(MakeImageKey(c.Reference, c.Index), c.Key);
}

// The expected keys follow Reference + Index * 4294967295 for an index of 0 or more, and 0 for a
// negative index: reference 0x1000 with index 2 gives 0x1000 + 8589934590.
INSTANTIATE_TEST_SUITE_P(
    Keys, ImageKeyTest,
    ::testing::Values(ImageKeyCase { "NegativeIndex", 0x1000, -1, 0 }, ImageKeyCase { "FirstImage", 0x1000, 0, 0x1000 },
                      ImageKeyCase { "ThirdImage", 0x1000, 2, 0x1000 + 2 * 4294967295LL },
                      // The largest reference and index still fit without wrapping.
                      ImageKeyCase { "Largest", 0xFFFFFFFFu, 0x7FFFFFFF,
                                     0xFFFFFFFFLL + 0x7FFFFFFFLL * 4294967295LL }),
    [](const auto& info) { return info.param.Name; });
