#include "tests/records/LookUpListFixture.h"

#include "controls/lists/ItemColors.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ImageList.h"
#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"
#include "platform/ui/ScreenImage.h"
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

// A window's pixels are what the screen shows of it: a pop-up of any size
// holds no more than the monitor, and opens.
TEST_F(LookUpListPaint, APopupOfAnySizeHoldsOnlyWhatTheScreenShows)
{
    for (const Integer count : { 1000, 10000, 100000 }) {
        LookUp->ClearItems();
        FillItems(count);
        auto* list = new TLookUpList(nullptr);
        list->AnchorRect = Rect(100, 100, 260, 120);
        list->SetLookUp(LookUp);
        list->HandleNeeded();
        Pump();
        UpdateAllWindows();
        const TSurface* client = ClientSurface(list->GetHandle());
        ASSERT_NE(client, nullptr);
        EXPECT_LE(client->Width(), 1024) << count;
        EXPECT_LE(client->Height(), 768) << count;
        const TSurface* window = FrameSurface(list->GetHandle());
        ASSERT_NE(window, nullptr);
        EXPECT_LE(window->Width(), 1024) << count;
        // The frame's left and top edges are on the screen; the right one is not.
        EXPECT_EQ(window->Pixel(0, 0), ColorToRGB(clBtnShadow)) << count;
        EXPECT_EQ(client->Pixel(list->CellRect(0).Left + 1, list->CellRect(0).Top + 1), ColorToRGB(list->GetColor())) << count;
        delete list;
        Pump();
    }
}

// A surface that cannot be had is an exception the program can catch.
TEST_F(LookUpListPaint, APopupWiderThanAnySurfaceRaisesInsteadOfAborting)
{
    UseMonitor(40000, 768);
    LookUp->ClearItems();
    FillItems(100000);
    auto* list = new TLookUpList(nullptr);
    list->AnchorRect = Rect(100, 100, 260, 120);
    list->SetLookUp(LookUp);
    list->HandleNeeded();
    EXPECT_THROW(
        {
            Pump();
            UpdateAllWindows();
        },
        EOutOfMemory);
    delete list;
    UseMonitor(1024, 768);
    Pump();
}

// A pop-up moved so that cells beyond the screen come in sight paints them:
// the part that came in sight matches a pop-up of the same layout painted there
// at once, and its cells show their texts.
TEST_F(LookUpListPaint, MovingALargePopupPaintsWhatComesInSight)
{
    LookUp->ClearItems();
    FillItems(10000);
    const auto open = [this] {
        auto* list = new TLookUpList(nullptr);
        list->AnchorRect = Rect(100, 100, 260, 120);
        list->SetLookUp(LookUp);
        list->HandleNeeded();
        return list;
    };
    TLookUpList* moved = open();
    Pump();
    UpdateAllWindows();
    ASSERT_GT(moved->GetWidth(), 8000);
    moved->SetLeft(moved->GetLeft() - 6000);
    Pump();
    UpdateAllWindows();
    WriteScreenPng(String(TestOutputFile("LookUpListMoved.png").u16string()));
    std::vector<TColor> shown;
    const TSurface* client = ClientSurface(moved->GetHandle());
    ASSERT_NE(client, nullptr);
    const TRect area = client->Area();
    EXPECT_GT(area.Left, 5000) << "the part beyond the old right edge of the screen";
    for (Integer y = area.Top; y < area.Bottom; ++y)
        for (Integer x = area.Left; x < area.Right; ++x) shown.push_back(client->Pixel(x, y));
    // A cell now in sight shows its text in the font colour.
    const Integer column = (area.Left + 300) / moved->ColumnWidth();
    const TRect cell = moved->CellRect(column * moved->Rows() + 2);
    Integer ink = 0;
    for (Integer y = cell.Top; y < cell.Bottom; ++y)
        for (Integer x = cell.Left; x < cell.Right; ++x) ink += client->Pixel(x, y) != ColorToRGB(moved->GetColor());
    EXPECT_GT(ink, 20) << "cell " << column * moved->Rows() + 2;
    const TPoint movedOrigin = moved->ClientOrigin();
    const Integer cellsBottom = moved->Rows() * moved->RowHeight() + 1;
    delete moved;
    Pump();

    TLookUpList* direct = open();
    direct->SetLeft(direct->GetLeft() - 6000);
    Pump();
    UpdateAllWindows();
    ASSERT_EQ(direct->ClientOrigin(), movedOrigin);
    const TSurface* reference = ClientSurface(direct->GetHandle());
    ASSERT_EQ(reference->Area(), area);
    // The cells' rows; the gaps around them are erased in the control's colour,
    // which the first paint changes from clMenu to the cells' background.
    Integer differing = 0;
    std::size_t at = 0;
    for (Integer y = area.Top; y < area.Bottom; ++y)
        for (Integer x = area.Left; x < area.Right; ++x, ++at)
            if (y >= 1 && y < cellsBottom) differing += shown[at] != reference->Pixel(x, y);
    EXPECT_EQ(differing, 0);
    delete direct;
}

} // namespace
