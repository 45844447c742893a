/*
 * Tests of the host's glyph module: its image list, and GetBooleanGlyph, which draws a picture for
 * a boolean state into one shared bitmap. Each test makes the module through CreateGlyphs, and the
 * fixture's TearDown frees it again. A glyph is identified by which reference colours its pixels
 * contain.
 */
#include "tests/controls/HostModulesFixture.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"

#include <gtest/gtest.h>

namespace {

// The colours of the pictures of resources/test/DM_Glyphs.txt (make-glyphs.py).
constexpr TColor kCrossRed = 0x0000D0;
constexpr TColor kCheckGreen = 0x00A000;
constexpr TColor kBarBlue = 0xD04000;
constexpr TColor kRingGrey = 0x606060;
constexpr TColor kFrameGrey = 0xA0A0A0;

// Scans every pixel and returns at the first match; a bitmap with no pixels gives false.
bool Holds(const TBitmap& bitmap, TColor color)
{
    for (Integer y = 0; y < bitmap.GetHeight(); ++y)
        for (Integer x = 0; x < bitmap.GetWidth(); ++x)
            if (bitmap.Canvas().GetPixel(x, y) == color) return true;
    return false;
}

using DMGlyphsTest = HostModulesFixture;

TEST_F(DMGlyphsTest, TheHostsListHoldsTheGlyphStrip)
{
    CreateGlyphs();
    const TImageList* list = DM_Glyphs->ImageList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Count(), 44);
    EXPECT_EQ(list->GetWidth(), 16);
    EXPECT_EQ(list->GetHeight(), 16);
}

TEST_F(DMGlyphsTest, EachStateHasItsPictureAndTheOthersNone)
{
    CreateGlyphs();
    struct TCase {
        Byte State;
        TColor Picture;   // clNone: no glyph
    };
    // States 1, 5 and 255 have no picture and must return null. The other states each have one
    // colour.
    const TCase cases[] = {
        { 0, kCrossRed }, { 1, clNone }, { 2, kCheckGreen }, { 3, kBarBlue }, { 4, kRingGrey }, { 5, clNone },
        { 255, clNone },
    };
    // Every reference colour is checked against each glyph, so a glyph must hold its own colour
    // and none of the others.
    const TColor pictures[] = { kCrossRed, kCheckGreen, kBarBlue, kRingGrey, kFrameGrey };
    for (const TCase& c : cases) {
        TBitmap* glyph = GetBooleanGlyph(c.State);
        if (c.Picture == clNone) {
            EXPECT_EQ(glyph, nullptr) << "state " << int(c.State);
            continue;
        }
        // A state with a picture returns the shared BooleanGlyphBitmap, not a bitmap of its own.
        ASSERT_EQ(glyph, BooleanGlyphBitmap()) << "state " << int(c.State);
        EXPECT_EQ(glyph->GetWidth(), 16);
        for (const TColor picture : pictures)
            EXPECT_EQ(Holds(*glyph, picture), picture == c.Picture) << "state " << int(c.State) << ", colour " << picture;
    }
}

// The second call redraws the shared bitmap, so the pointer kept from the first call now shows the
// check.
TEST_F(DMGlyphsTest, TwoCallsShareOneBitmapHoldingTheSecondPicture)
{
    CreateGlyphs();
    TBitmap* falseGlyph = GetBooleanGlyph(0);
    TBitmap* trueGlyph = GetBooleanGlyph(2);
    ASSERT_NE(trueGlyph, nullptr);
    EXPECT_EQ(falseGlyph, trueGlyph);
    EXPECT_TRUE(Holds(*trueGlyph, kCheckGreen));
    EXPECT_FALSE(Holds(*trueGlyph, kCrossRed));
}

TEST_F(DMGlyphsTest, WithoutTheHostsModuleOrTheUnitThereIsNoGlyph)
{
    // No module has been created yet, so every state gives null.
    for (const Byte state : { 0, 2, 3, 4 }) EXPECT_EQ(GetBooleanGlyph(state), nullptr) << "no module, state " << int(state);
    CreateGlyphs();
    delete DM_Glyphs;
    EXPECT_EQ(DM_Glyphs, nullptr) << "the module forgets itself";
    EXPECT_EQ(GetBooleanGlyph(2), nullptr);

    CreateGlyphs();
    // Finalising the unit drops the shared bitmap while DM_Glyphs still exists. Reinitialising
    // makes glyphs available again for that same module.
    FinalizeControlUnits();
    EXPECT_EQ(BooleanGlyphBitmap(), nullptr);
    EXPECT_EQ(GetBooleanGlyph(2), nullptr) << "the unit finalised";
    InitializeControlUnits();
    EXPECT_NE(GetBooleanGlyph(2), nullptr);
}

} // namespace
