/*
 * Checks the host's glyph data module and GetBooleanGlyph. The module's image list holds 44
 * pictures of 16x16. States 0, 2, 3 and 4 each return the same shared bitmap holding only their
 * own picture, and the other states tried return null. No glyph exists before the module is
 * created, after it is deleted, or while the control units are finalised.
 */
#include "tests/controls/GlyphPictures.h"
#include "tests/controls/HostModulesFixture.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"

#include <gtest/gtest.h>

namespace {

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
    const TCase cases[] = {
        { 0, kCrossRed }, { 1, clNone }, { 2, kCheckGreen }, { 3, kBarBlue }, { 4, kRingGrey }, { 5, clNone },
        { 255, clNone },
    };
    // kFrameGrey belongs to none of the states tried, and every glyph is checked to lack it.
    const TColor pictures[] = { kCrossRed, kCheckGreen, kBarBlue, kRingGrey, kFrameGrey };
    for (const TCase& c : cases) {
        // Each call repaints the one shared bitmap, so what it shows belongs to the latest state
        // asked for.
        TBitmap* glyph = GetBooleanGlyph(c.State);
        if (c.Picture == clNone) {
            EXPECT_EQ(glyph, nullptr) << "state " << int(c.State);
            continue;
        }
        ASSERT_EQ(glyph, BooleanGlyphBitmap()) << "state " << int(c.State);
        EXPECT_EQ(glyph->GetWidth(), 16);
        for (const TColor picture : pictures)
            EXPECT_EQ(Holds(*glyph, picture), picture == c.Picture) << "state " << int(c.State) << ", colour " << picture;
    }
}

TEST_F(DMGlyphsTest, TwoCallsShareOneBitmapHoldingTheSecondPicture)
{
    CreateGlyphs();
    TBitmap* falseGlyph = GetBooleanGlyph(0);
    TBitmap* trueGlyph = GetBooleanGlyph(2);
    ASSERT_NE(trueGlyph, nullptr);
    // Both calls return the same pointer, so the false glyph's picture has been overwritten by the
    // true one.
    EXPECT_EQ(falseGlyph, trueGlyph);
    EXPECT_TRUE(Holds(*trueGlyph, kCheckGreen));
    EXPECT_FALSE(Holds(*trueGlyph, kCrossRed));
}

TEST_F(DMGlyphsTest, WithoutTheHostsModuleOrTheUnitThereIsNoGlyph)
{
    for (const Byte state : { 0, 2, 3, 4 }) EXPECT_EQ(GetBooleanGlyph(state), nullptr) << "no module, state " << int(state);
    CreateGlyphs();
    // Deleting the module clears DM_Glyphs itself, so GetBooleanGlyph sees no module afterwards.
    delete DM_Glyphs;
    EXPECT_EQ(DM_Glyphs, nullptr) << "the module forgets itself";
    EXPECT_EQ(GetBooleanGlyph(2), nullptr);

    CreateGlyphs();
    FinalizeControlUnits();
    EXPECT_EQ(BooleanGlyphBitmap(), nullptr);
    EXPECT_EQ(GetBooleanGlyph(2), nullptr) << "the unit finalised";
    // Once the units are initialised again, a glyph is returned again.
    InitializeControlUnits();
    EXPECT_NE(GetBooleanGlyph(2), nullptr);
}

} // namespace
