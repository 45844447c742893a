/*
 * Tests the lookup item `TLookUpItem` and its variant `TLookUpItemId64`. The tests cover how
 * captions and hints are stored, the bar-separated parts of the id string, and glyphs from the
 * item's own bitmap copy, from the list's image list or from the list's OnGetGlyph event. They
 * also cover the pictures of free items and how a freed item leaves its list. Items are made
 * standalone or through a `TLookUp`, and the fixture's `Boxes` confirms that failed number reads
 * show no message.
 */
#include "tests/records/LookUpFixture.h"

#include "platform/classes/LiveObjects.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "tools/drawing/ImageListBitmap.h"
#include "tools/numbers/NoValues.h"

#include <cstdint>

namespace {

TEST_F(LookUpFixture, ANewItemIsEnabledVisibleAndHasNoId)
{
    TLookUpItem item;
    EXPECT_EQ(item.Options(), 13);
    EXPECT_TRUE(item.GetEnabled());
    EXPECT_TRUE(item.GetVisible());
    EXPECT_FALSE(item.GetMarked());
    EXPECT_EQ(item.GetId(), NoIntValue);
    EXPECT_EQ(item.GetImageIndex(), -1);
    EXPECT_EQ(item.GetGlyph(), nullptr);
    EXPECT_EQ(item.GetGlyphId(), -1);
}

TEST_F(LookUpFixture, ACaretIsKeptButNotShown)
{
    TLookUpItem item;
    // One leading caret is stored but cut from the shown caption, so "^^x" shows as "^x".
    item.SetCaption(u"^Polski");
    EXPECT_EQ(item.GetCaption(), u"Polski");
    EXPECT_EQ(item.StoredCaption(), u"^Polski");
    item.SetCaption(u"^^x");
    EXPECT_EQ(item.GetCaption(), u"^x") << "one caret only";
}

TEST_F(LookUpFixture, AHintEqualToTheCaptionIsKeptEmpty)
{
    TLookUpItem item;
    item.SetCaption(u"Polski");
    // A hint equal to the caption is stored empty, and `GetHint` falls back to the caption. A
    // different hint is kept and survives a later caption change.
    item.StoreHint(u"Polski");
    EXPECT_EQ(item.StoredHint(), u"");
    EXPECT_EQ(item.GetHint(), u"Polski");
    item.SetHint(u"Język polski");
    EXPECT_EQ(item.StoredHint(), u"Język polski");
    item.SetCaption(u"Inny");
    EXPECT_EQ(item.GetHint(), u"Język polski");
}

TEST_F(LookUpFixture, IdStrPartsAreTheFieldsBetweenBars)
{
    TLookUpItem item;
    item.SetIdStr(u"POL|POLISH|1");
    const String expected[] = { u"POL", u"POLISH", u"1", u"", u"", u"" };
    // Parts past the last bar come back empty. "POL" read as a number gives the marker, and
    // `CutIdStrAtBar` keeps only the text before the first bar.
    for (Integer n = 0; n < 6; ++n) EXPECT_EQ(item.GetIdStrPart(n), expected[n]) << n;
    EXPECT_EQ(item.GetIdStrPartAsInt(2), 1);
    EXPECT_EQ(item.GetIdStrPartAsInt(0), NoIntValue);
    EXPECT_DOUBLE_EQ(item.GetIdStrPartAsFloat(0), NoFloatValue);
    EXPECT_TRUE(Boxes->Boxes.empty()) << "no number is no message";
    item.SetCaption(u"Polski|Polish");
    EXPECT_EQ(item.GetCaptionPart(1), u"Polish");
    item.CutIdStrAtBar();
    EXPECT_EQ(item.GetIdStr(), u"POL");
}

TEST_F(LookUpFixture, AnImageIndexAndAnOwnBitmapExcludeEachOther)
{
    TLookUpItem item;
    TBitmap red(4, 4);
    red.Canvas().Brush().SetColor(clRed);
    red.Canvas().FillRect({ 0, 0, 4, 4 });
    // Setting a bitmap resets image index 2 to -1 and keeps the item's own copy of the bitmap.
    item.SetImageIndex(2);
    item.SetBitmap(&red);
    EXPECT_EQ(item.GetImageIndex(), -1);
    ASSERT_NE(item.Bitmap(), nullptr);
    EXPECT_NE(item.Bitmap(), &red) << "a copy";
    EXPECT_EQ(item.GetGlyph(), item.Bitmap());
    // The glyph id names the live bitmap, not its address, and dies with it.
    const Int64 glyphId = item.GetGlyphId();
    EXPECT_GT(glyphId, 0);
    EXPECT_NE(static_cast<UInt64>(glyphId), reinterpret_cast<std::uintptr_t>(item.Bitmap()));
    EXPECT_EQ(FindLiveObject(static_cast<TLiveObjectId>(glyphId)), item.Bitmap());
    // Setting an image index frees the copy, so its id no longer finds a live object. A free item
    // has no image list, so it has no glyph either.
    item.SetImageIndex(1);
    EXPECT_EQ(FindLiveObject(static_cast<TLiveObjectId>(glyphId)), nullptr);
    EXPECT_EQ(item.Bitmap(), nullptr);
    EXPECT_EQ(item.GetImageIndex(), 1);
    EXPECT_EQ(item.GetGlyph(), nullptr) << "no list, no image";
}

TEST_F(LookUpFixture, AnImageIndexShowsTheImageOfTheListsImageList)
{
    TImageList images(nullptr, 8, 8);
    for (TColor color : { clRed, clBlue }) {
        TBitmap picture(8, 8);
        picture.Canvas().Brush().SetColor(color);
        picture.Canvas().FillRect({ 0, 0, 8, 8 });
        images.Add(picture);
    }
    TLookUp lookUp(nullptr);
    lookUp.SetImages(&images);
    TLookUpItem* item = lookUp.AddItem(u"a", u"", 1, u"");
    item->SetImageIndex(1);
    TBitmap* glyph = item->GetGlyph();
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->Canvas().GetPixel(4, 4), clBlue);
    // The glyph id joins the image list's live id with the index through `MakeImageKey`. Index 2
    // is past the two images, so there is no glyph and the id is -1.
    EXPECT_EQ(item->GetGlyphId(), MakeImageKey(static_cast<Cardinal>(images.LiveId()), 1));
    EXPECT_EQ(lookUp.GlyphOf(1), glyph);
    item->SetImageIndex(2);
    EXPECT_EQ(item->GetGlyph(), nullptr) << "beyond the list";
    EXPECT_EQ(item->GetGlyphId(), -1);
}

// Asked first; its glyph id wins unless it hands the work back.
TEST_F(LookUpFixture, TheListsGlyphEventIsAskedForTheGlyphId)
{
    TLookUp lookUp(nullptr);
    TLookUpItem* item = lookUp.AddItem(u"a", u"", 1, u"");
    bool handBack = false;
    Integer asked = 0;
    lookUp.OnGetGlyph = [&](TCustomLookUp* sender, bool onlyId, TCustomLookUpItem* of, TBitmap*, Int64& id,
                            bool& useDefaultProc) {
        ++asked;
        EXPECT_EQ(sender, &lookUp);
        EXPECT_EQ(of, item);
        if (onlyId) id = 77;
        useDefaultProc = handBack;
    };
    // `asked` reaches three: two `GetGlyphId` calls and one `GetGlyph` call. Once the event hands
    // back, the default path finds neither a bitmap nor an image, so it gives -1 and nullptr.
    EXPECT_EQ(item->GetGlyphId(), 77);
    handBack = true;
    EXPECT_EQ(item->GetGlyphId(), -1);
    EXPECT_EQ(item->GetGlyph(), nullptr);
    EXPECT_EQ(asked, 3);
}

// An item in a list has no picture; a free one shows its glyph as its picture.
TEST_F(LookUpFixture, OnlyAFreeItemHasAPicture)
{
    TBitmap red(2, 2);
    TLookUpItem free;
    free.SetBitmap(&red);
    EXPECT_EQ(free.GetPicture(), free.Bitmap());
    EXPECT_EQ(free.GetPictureId(), free.GetGlyphId());
    TLookUp lookUp(nullptr);
    TLookUpItem* held = lookUp.AddItem(u"a", u"", 1, u"");
    // The same bitmap gives a free item a picture, but an item held in a list has none, and
    // neither does the list's `PictureOf`.
    held->SetBitmap(&red);
    EXPECT_EQ(held->GetPicture(), nullptr);
    EXPECT_EQ(held->GetPictureId(), -1);
    EXPECT_EQ(lookUp.PictureOf(1), nullptr);
}

TEST_F(LookUpFixture, AFreedItemLeavesItsList)
{
    TLookUp lookUp(nullptr);
    Fill(lookUp, { { u"a", u"", 1 }, { u"b", u"", 2 } });
    TCountingClient client;
    client.Show(&lookUp);
    // Deleting an item through its pointer removes it from its list and notifies a shown client
    // exactly once.
    delete lookUp.GetItem(0);
    ASSERT_EQ(lookUp.GetCount(), 1);
    EXPECT_EQ(lookUp.GetItem(0)->GetCaption(), u"b");
    EXPECT_EQ(client.Changes, 1);
}

TEST_F(LookUpFixture, TheId64ItemAnswersTheIdsItIsGiven)
{
    TLookUpItemId64 item;
    TBitmap shared(3, 3);
    // This variant simply answers the ids and the shared glyph it is given, without any list.
    item.GlyphId = 5;
    item.PictureId = 6;
    item.SharedGlyph = &shared;
    EXPECT_EQ(item.GetGlyphId(), 5);
    EXPECT_EQ(item.GetPictureId(), 6);
    EXPECT_EQ(item.GetGlyph(), &shared);
}

} // namespace
