#include "tests/records/LookUpListFixture.h"

#include "controls/lists/ItemColors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"
#include "platform/ui/WindowSurface.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/LookUpDisplayStyles.h"
#include "tests/platform/ui/TestOutput.h"

#include <algorithm>

namespace {

constexpr TColor kListGlyphColor = clGreen;

// Six items with a green 16 x 16 glyph; the second is hot and the third disabled.
class LookUpListPaint : public LookUpListFixture {
protected:
    void SetUp() override
    {
        LookUpListFixture::SetUp();
        TBitmap glyph(16, 16);
        glyph.Canvas().Brush().SetColor(kListGlyphColor);
        glyph.Canvas().FillRect({ 0, 0, 16, 16 });
        glyph.Canvas().SetPixel(0, 15, clWhite);
        Images.Add(glyph);
        LookUp->SetImages(&Images);
        FillItems(6);
        for (Integer i = 0; i < 6; ++i) LookUp->GetItems()->Item(i)->SetImageIndex(0);
        LookUp->GetItems()->Item(2)->SetEnabled(false);
    }

    TCustomLookUpList* Open(TDisplayStyle style, TLookUpListStyle colours = lsDefault,
                            TLookUpListBorderStyle border = TLookUpListBorderStyle::bsSingle)
    {
        auto* list = new TLookUpList(nullptr);
        list->AnchorRect = Rect(100, 100, 260, 120);
        list->SetDisplayStyle(style);
        list->SetStyle(colours);
        list->SetBorderStyle(border);
        list->SetLookUp(LookUp);
        list->HandleNeeded();
        list->SetHotIndex(1);
        Pump();
        UpdateAllWindows();
        return list;
    }

    static Integer Count(const TSurface& surface, const TRect& area, TColor color)
    {
        Integer count = 0;
        for (Integer y = std::max(0, area.Top); y < std::min(surface.Height(), area.Bottom); ++y)
            for (Integer x = std::max(0, area.Left); x < std::min(surface.Width(), area.Right); ++x)
                if (surface.Pixel(x, y) == ColorToRGB(color)) ++count;
        return count;
    }

    TImageList Images { nullptr, 16, 16 };
};

constexpr TDisplayStyle kStyles[] = { dsCaption, dsGlyph, dsCaptionGlyph, dsIdStr, dsIdStrGlyph, dsId, dsIdGlyph,
    dsPicture, dsCaptionPicture, dsIdStrPicture, dsIdPicture };

// Every style in button and in window colours, side by side on one sheet for a
// person to look at; each shows its glyphs, its hot cell and its texts.
TEST_F(LookUpListPaint, EachDisplayStyleDrawsItsCells)
{
    constexpr Integer kSlotWidth = 190;
    constexpr Integer kSlotHeight = 200;
    TBitmap sheet(2 * kSlotWidth, 11 * kSlotHeight);
    sheet.Canvas().Brush().SetColor(clWhite);
    sheet.Canvas().FillRect({ 0, 0, sheet.GetWidth(), sheet.GetHeight() });
    Integer slot = 0;
    for (const TDisplayStyle style : kStyles) {
        for (const TLookUpListStyle colours : { lsStandsrd, lsFlat }) {
            TCustomLookUpList* list = Open(style, colours);
            const TSurface* client = ClientSurface(list->GetHandle());
            const TSurface* window = FrameSurface(list->GetHandle());
            ASSERT_NE(client, nullptr);
            const bool windowColors = colours == lsFlat;
            const TRect hot = list->CellRect(1);
            EXPECT_GT(Count(*client, hot, GetItemBackColor(true, windowColors, false)), hot.Width())
                << "style " << style << ": the hot cell";
            const Integer glyphPixels = Count(*client, list->CellRect(0), kListGlyphColor);
            EXPECT_EQ(glyphPixels >= 15 * 15, IsGlyphStyle(style)) << "style " << style << ": " << glyphPixels;
            if (IsTextStyle(style)) {
                EXPECT_GT(Count(*client, list->CellRect(2), clGrayText), 0) << "style " << style << ": disabled text";
                EXPECT_EQ(Count(*client, list->CellRect(3), clGrayText), 0) << "style " << style << ": enabled text";
            }
            const auto copy = [&](const TSurface& surface, Integer dx, Integer dy) {
                for (Integer y = 0; y < std::min(surface.Height(), kSlotHeight - dy); ++y)
                    for (Integer x = 0; x < std::min(surface.Width(), kSlotWidth - dx); ++x)
                        sheet.Canvas().SetPixel((slot % 2) * kSlotWidth + dx + x, (slot / 2) * kSlotHeight + dy + y,
                            surface.Pixel(x, y));
            };
            if (window) copy(*window, 0, 0);
            const TFrameInsets frame = WindowFrame(*list);
            copy(*client, frame.Left, frame.Top);
            ++slot;
            delete list;
        }
    }
    sheet.SaveToPngFile(String(TestOutputFile("LookUpListStyles.png").u16string()));
}

TEST_F(LookUpListPaint, FramesFollowTheColours)
{
    TCustomLookUpList* list = Open(dsCaption, lsFlat);
    const TSurface* window = FrameSurface(list->GetHandle());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Pixel(0, 0), ColorToRGB(clBtnShadow));
    EXPECT_EQ(window->Pixel(window->Width() - 1, window->Height() - 1), ColorToRGB(clBtnShadow));
    delete list;
    list = Open(dsCaption, lsFlat, TLookUpListBorderStyle::bsEveryItem);
    const TSurface* client = ClientSurface(list->GetHandle());
    const TRect cell = list->CellRect(0);
    // The line under the first cell, inside its 3 extra pixels.
    EXPECT_GT(Count(*client, Rect(cell.Left, cell.Bottom - 2, cell.Right - 3, cell.Bottom - 1), clBtnShadow), 10);
}

// A pop-up over 10,000 items reaches far beyond the screen: only the cells on
// the screen are drawn.
TEST_F(LookUpListPaint, OnlyTheCellsOnTheScreenAreDrawn)
{
    LookUp->ClearItems();
    FillItems(10000);
    Integer drawn = 0;
    auto* list = new TLookUpList(nullptr);
    list->AnchorRect = Rect(100, 100, 260, 120);
    list->OnDrawItem = [&](TControl*, TCanvas&, TDisplayStyle, Integer, Integer, TRect, TAlignment, TOwnerDrawState,
                           Integer) { ++drawn; };
    list->SetLookUp(LookUp);
    list->HandleNeeded();
    Pump();
    UpdateAllWindows();
    ASSERT_GT(list->GetWidth(), 1024);
    const Integer onScreen = (1024 / list->ColumnWidth() + 2) * list->Rows();
    EXPECT_GT(drawn, 0);
    EXPECT_LE(drawn, onScreen);
    delete list;
}

} // namespace
