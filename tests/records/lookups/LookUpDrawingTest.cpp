/*
 * Draws and measures a lookup's single item directly through TLookUp, with no control involved,
 * and checks the results by counting pixels on white bitmaps and by comparing sizes with mark-up
 * and canvas text measures. The fixture adds one 16 x 16 green glyph to an image list and one item
 * with a bold mark-up caption, id 1234 and id string ZOL|TURTLE. Census splits a row's pixels into
 * glyph colour and other ink, which the style tests use to tell whether a glyph and text were
 * drawn. Both drawing and measuring can be taken over by the lookup's events, and one test writes
 * every style into a PNG for viewing.
 */
#include "tests/records/LookUpFixture.h"

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "tests/platform/ui/TestOutput.h"
#include "tools/markup/MarkupReplacements.h"

#include <array>

namespace {

// Each style gets a row 24 pixels high and 240 wide on one sheet, and Census reads rows of the
// same size.
constexpr Integer kRowHeight = 24;
constexpr Integer kRowWidth = 240;
// Glyph pixels are told apart by this colour; text ink is any pixel that is neither this colour
// nor the background.
constexpr TColor kGlyphColor = clGreen;
constexpr TColor kBackground = clWhite;

// A list with one item in bold mark-up whose glyph is a green square of the
// list's 16 x 16 image list.
class LookUpDrawing : public LookUpFixture {
protected:
    void SetUp() override
    {
        LookUpFixture::SetUp();
        TBitmap picture(16, 16);
        picture.Canvas().Brush().SetColor(kGlyphColor);
        picture.Canvas().FillRect({ 0, 0, 16, 16 });
        // A white corner is the picture's transparent colour; the square stays.
        picture.Canvas().SetPixel(0, 15, clWhite);
        // Becomes image index 0, which the item takes below.
        Images.Add(picture);
        LookUp.SetImages(&Images);
        // The caption's !B and !b pair is the bold mark-up; the measuring test passes the same raw
        // string to GetMarkupTextSize.
        TLookUpItem* item = LookUp.AddItem(u"!BŻółw!b zielony", u"ZOL|TURTLE", 1234, u"");
        item->SetImageIndex(0);
    }

    // How many pixels of Row are Color, and how many are neither it nor the background.
    static std::array<Integer, 2> Census(const TBitmap& sheet, Integer row, TColor color)
    {
        // counts[0] holds glyph-colour pixels and counts[1] holds other ink.
        std::array<Integer, 2> counts {};
        // Row r spans y from r * 24 up to r * 24 + 23, so row 2 covers y 48 to 71.
        for (Integer y = row * kRowHeight; y < (row + 1) * kRowHeight; ++y)
            for (Integer x = 0; x < kRowWidth; ++x) {
                const TColor pixel = sheet.Canvas().GetPixel(x, y);
                if (pixel == color) ++counts[0];
                else if (pixel != kBackground) ++counts[1];
            }
        return counts;
    }

    // 16 x 16 images, the size that the glyph pixel counts and picture widths below rely on.
    TImageList Images { nullptr, 16, 16 };
    TLookUp LookUp { nullptr };
};

struct TStyleRow {
    TDisplayStyle Style;
    bool Glyph;
    bool Text;
};

// Eleven styles, one for each row of the 11-row sheet; picture styles are expected to show the
// glyph's green as well.
constexpr TStyleRow kStyleRows[] = {
    { dsCaption, false, true }, { dsGlyph, true, false }, { dsCaptionGlyph, true, true },
    { dsIdStr, false, true }, { dsIdStrGlyph, true, true }, { dsId, false, true },
    { dsIdGlyph, true, true }, { dsPicture, true, false }, { dsCaptionPicture, true, true },
    { dsIdStrPicture, true, true }, { dsIdPicture, true, true },
};

// One row a style, each drawn by the list; the picture is left for a person to look at.
TEST_F(LookUpDrawing, EachStyleDrawsItsTextAndGlyph)
{
    TBitmap sheet(kRowWidth, kRowHeight * 11);
    sheet.Canvas().Brush().SetColor(kBackground);
    sheet.Canvas().FillRect({ 0, 0, kRowWidth, kRowHeight * 11 });
    Integer row = 0;
    for (const TStyleRow& style : kStyleRows) {
        // Inset by 2 within each row: row 1, for example, runs from 2,26 to 238,46.
        const TRect rect { 2, row * kRowHeight + 2, kRowWidth - 2, (row + 1) * kRowHeight - 2 };
        LookUp.DrawItem(nullptr, sheet.Canvas(), style.Style, 0, 4, rect, taLeftJustify, {}, 0);
        const auto [glyph, text] = Census(sheet, row, kGlyphColor);
        // At least 225 green pixels count as a glyph; the full square holds 256, less the
        // transparent corner.
        EXPECT_EQ(glyph >= 15 * 15, style.Glyph) << "style " << style.Style << ": " << glyph << " glyph pixels";
        EXPECT_EQ(text > 20, style.Text) << "style " << style.Style << ": " << text << " text pixels";
        ++row;
    }
    // Saved for a person to look at; nothing reads the file back.
    sheet.SaveToPngFile(String(TestOutputFile("LookUpStyles.png").u16string()));
}

TEST_F(LookUpDrawing, TheIdIsDrawnAsItsNumberTextAndNothingOutsideTheItems)
{
    TBitmap id(kRowWidth, kRowHeight);
    TBitmap idStr(kRowWidth, kRowHeight);
    TBitmap none(kRowWidth, kRowHeight);
    for (TBitmap* sheet : { &id, &idStr, &none }) {
        sheet->Canvas().Brush().SetColor(kBackground);
        sheet->Canvas().FillRect({ 0, 0, kRowWidth, kRowHeight });
    }
    const TRect rect { 0, 0, kRowWidth, kRowHeight };
    LookUp.DrawItem(nullptr, id.Canvas(), dsId, 0, 0, rect, taLeftJustify, {}, 0);
    LookUp.DrawItem(nullptr, idStr.Canvas(), dsIdStr, 0, 0, rect, taLeftJustify, {}, 0);
    // Index 1 is past the only item, so nothing may be drawn.
    LookUp.DrawItem(nullptr, none.Canvas(), dsCaption, 1, 0, rect, taLeftJustify, {}, 0);
    // The two texts differ in width: "1234" against "ZOL|TURTLE".
    const auto inked = [](const TBitmap& sheet) {
        // Returns the rightmost non-white x, or 0 for a blank sheet.
        Integer right = 0;
        for (Integer y = 0; y < kRowHeight; ++y)
            for (Integer x = 0; x < kRowWidth; ++x)
                if (sheet.Canvas().GetPixel(x, y) != kBackground) right = std::max(right, x);
        return right;
    };
    TBitmap probe(1, 1);
    // The id's rightmost ink lies within 3 pixels of the width of the text 1234, which shows the
    // id is drawn as its decimal number.
    EXPECT_NEAR(inked(id), probe.Canvas().TextWidth(u"1234"), 3);
    // The id string's ink must reach more than 20 pixels further right than the id's.
    EXPECT_GT(inked(idStr), inked(id) + 20);
    EXPECT_EQ(inked(none), 0);
}

TEST_F(LookUpDrawing, TheDrawEventReplacesTheDrawing)
{
    Integer calls = 0;
    LookUp.OnDrawItem = [&](TControl*, TCanvas&, TDisplayStyle style, Integer index, Integer margin, TRect,
                            TAlignment, TOwnerDrawState, Integer pictureWidth) {
        ++calls;
        EXPECT_EQ(style, dsIdGlyph);
        EXPECT_EQ(index, 7);
        EXPECT_EQ(margin, 3);
        EXPECT_EQ(pictureWidth, 20);
    };
    TBitmap sheet(40, 40);
    // DrawItem passes its arguments to the event unchanged: style, index 7, margin 3 and picture
    // width 20.
    LookUp.DrawItem(nullptr, sheet.Canvas(), dsIdGlyph, 7, 3, { 0, 0, 40, 40 }, taCenter, {}, 20);
    EXPECT_EQ(calls, 1);
}

// The entry control's drawing goes by id.
TEST_F(LookUpDrawing, AnEntryControlDrawsTheItemOfAnId)
{
    TBitmap sheet(kRowWidth, kRowHeight);
    sheet.Canvas().Brush().SetColor(kBackground);
    sheet.Canvas().FillRect({ 0, 0, kRowWidth, kRowHeight });
    // 1234 is the item's id, not its index; dsGlyph draws only the glyph.
    LookUp.DrawItemOf(nullptr, sheet.Canvas(), dsGlyph, 1234, 0, { 0, 0, kRowWidth, kRowHeight }, taLeftJustify, {}, 0);
    EXPECT_GE(Census(sheet, 0, kGlyphColor)[0], 15 * 15);
}

TEST_F(LookUpDrawing, MeasuringTakesTheCaptionAndTheGlyph)
{
    TBitmap canvasOwner(1, 1);
    TCanvas& canvas = canvasOwner.Canvas();
    Integer textWidth = 0;
    Integer itemHeight = 0;
    Integer pictureWidth = 0;
    // Starting from zeros, the call fills in the caption's mark-up width, the image width of 16,
    // and the larger of the text height and 16.
    LookUp.MeasureItem(nullptr, canvas, dsCaptionGlyph, 0, textWidth, itemHeight, pictureWidth);
    Integer width = 0;
    Integer height = 0;
    GetMarkupTextSize(canvas, u"!BŻółw!b zielony", width, 0, false, height);
    EXPECT_EQ(textWidth, width);
    EXPECT_EQ(pictureWidth, 16);
    EXPECT_EQ(itemHeight, std::max(height, 16));

    // Sizes given stay; the text width only grows.
    textWidth = 1000;
    itemHeight = 5;
    pictureWidth = 7;
    LookUp.MeasureItem(nullptr, canvas, dsIdStr, 0, textWidth, itemHeight, pictureWidth);
    EXPECT_EQ(textWidth, 1000);
    EXPECT_EQ(itemHeight, 5);
    EXPECT_EQ(pictureWidth, 7);

    // The event follows, also for an index out of range, with the style of the call.
    Integer told = 0;
    LookUp.OnMeasureItem = [&](TControl*, TCanvas&, TDisplayStyle style, Integer index, Integer&, Integer& h,
                               Integer&) {
        ++told;
        EXPECT_EQ(style, dsPicture);
        EXPECT_EQ(LookUp.GetDisplayStyle(), dsPicture) << "the list measures in the style asked";
        EXPECT_EQ(index, 5);
        h = 99;
    };
    itemHeight = 0;
    // Index 5 lies beyond the single item, yet the height of 99 that the event sets is the one
    // returned.
    LookUp.MeasureItem(nullptr, canvas, dsPicture, 5, textWidth, itemHeight, pictureWidth);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(itemHeight, 99);
    EXPECT_EQ(LookUp.GetDisplayStyle(), dsCaptionGlyph) << "and gets its own back";
}

// Expected sizes for one style, with or without the image list set.
struct TSizeCase {
    TDisplayStyle Style;
    bool WithImages;
    Integer PictureWidth;
    Integer AtLeastHeight;   // the item height is the larger of this and the text height
    bool TextCounts;
};

TEST_F(LookUpDrawing, ComputedSizesFollowTheStyleFamily)
{
    TBitmap probe(1, 1);
    // The sample text has an accent and a descender; cases where TextCounts is set take the larger
    // of this height and AtLeastHeight.
    const Integer textHeight = probe.Canvas().TextHeight(u"Śy");
    const TSizeCase cases[] = {
        { dsCaption, true, 0, 0, true },
        { dsGlyph, false, 16, 16, false },
        { dsGlyph, true, 16, 16, false },
        { dsCaptionGlyph, true, 16, 16, true },
        { dsIdStr, true, 0, 0, true },
        { dsPicture, true, 30, 30, false },
        { dsCaptionPicture, false, 30, 30, true },
    };
    // Its 24 x 40 images make the glyph style's picture width 24 and its item height 40.
    TImageList wide(nullptr, 24, 40);
    for (const TSizeCase& c : cases) {
        LookUp.SetDisplayStyle(c.Style);
        LookUp.SetImages(c.WithImages ? &Images : nullptr);
        EXPECT_EQ(LookUp.GetPictureWidth(), c.PictureWidth) << c.Style;
        EXPECT_EQ(LookUp.GetItemHeight(), std::max(c.AtLeastHeight, c.TextCounts ? textHeight : 0)) << c.Style;
    }
    LookUp.SetDisplayStyle(dsIdGlyph);
    LookUp.SetImages(&wide);
    EXPECT_EQ(LookUp.GetPictureWidth(), 24);
    EXPECT_EQ(LookUp.GetItemHeight(), 40);
    // Values set explicitly override the computed ones.
    LookUp.SetPictureWidth(9);
    LookUp.SetItemHeight(11);
    EXPECT_EQ(LookUp.GetPictureWidth(), 9);
    EXPECT_EQ(LookUp.GetItemHeight(), 11);
    LookUp.SetImages(&Images);
}

} // namespace
