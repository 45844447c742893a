#include "tests/records/LookUpListFixture.h"

#include "platform/rtl/IntConversions.h"

namespace {

// A pop-up's cells measured by the list's own handler: every text 80 wide and 18
// high, so that the gaps, the frames and the screen decide the rest.
struct TLayoutRow {
    const char* Name;
    Integer Items;
    Word Columns;
    TLookUpListStyle Style;
    TLookUpListBorderStyle Border;
    TDisplayStyle Display;
    Integer FontSize;
    TSize Monitor;
    // The owner control's screen rectangle; empty: a pop-up at Anchor.
    TRect Owner;
    TRect Anchor;
    // Expected.
    Integer Rows;
    Integer ColumnsInUse;
    Integer RowHeight;
    Integer ColumnWidth;
    TRect Bounds;
    Integer Cell;
    TRect CellRect;
};

using B = TLookUpListBorderStyle;

const TLayoutRow kLayoutRows[] = {
    // 210 pixels below the owner: 10 rows of 20 make 3 columns, which 25 items fill 9 deep.
    { "ThreeColumnsBelow", 25, 0, lsStandsrd, B::bsSingle, dsCaption, 10, { 1024, 768 }, Rect(300, 540, 400, 554), {},
      9, 3, 20, 86, Bounds(300, 554, 263, 186), 12, Rect(87, 61, 173, 81) },
    // Two columns asked for; too tall for below, so the list goes above the owner.
    { "FixedColumnsAbove", 25, 2, lsStandsrd, B::bsSingle, dsCaption, 10, { 1024, 768 }, Rect(300, 540, 400, 554), {},
      13, 2, 20, 86, Bounds(300, 274, 177, 266), 13, Rect(87, 1, 173, 21) },
    // Taller than wide with more room above: one column, widened to the owner.
    { "OneColumnWidened", 5, 0, lsStandsrd, B::bsSingle, dsCaption, 10, { 1024, 768 }, Rect(300, 540, 400, 554), {},
      5, 1, 20, 95, Bounds(300, 554, 100, 106), 4, Rect(1, 81, 96, 101) },
    { "TallMonitorRoomAbove", 25, 0, lsStandsrd, B::bsSingle, dsCaption, 10, { 1280, 1024 }, Rect(300, 700, 400, 720),
      {}, 25, 1, 20, 95, Bounds(300, 194, 100, 506), 24, Rect(1, 481, 96, 501) },
    // Window colours, a frame around every cell and a larger font.
    { "EveryItemWindowColours", 25, 0, lsFlat, B::bsEveryItem, dsCaption, 20, { 1024, 768 }, Rect(300, 540, 400, 554),
      {}, 7, 4, 25, 92, Bounds(300, 554, 368, 176), 8, Rect(93, 26, 185, 51) },
    // At a rectangle, without a frame.
    { "AnchorNoFrame", 25, 0, lsStandsrd, B::bsNone, dsCaption, 10, { 1024, 768 }, {}, Rect(500, 100, 600, 120),
      25, 1, 20, 95, Bounds(500, 120, 98, 504), 1, Rect(1, 21, 96, 41) },
    // A rectangle without a width: one column, left where it is.
    { "AnchorWithoutWidth", 25, 0, lsStandsrd, B::bsSingle, dsCaption, 10, { 1024, 768 }, {}, Rect(500, 100, 500, 120),
      25, 1, 20, 86, Bounds(0, 0, 91, 506), 0, Rect(1, 1, 87, 21) },
};

// Glyphs only, in window colours: no measuring handler, the 16 x 16 default.
const TLayoutRow kGlyphRow = { "GlyphsWindowColours", 25, 0, lsFlat, B::bsSingle, dsGlyph, 10, { 1024, 768 },
    Rect(300, 540, 400, 554), {}, 13, 2, 22, 49, Bounds(300, 250, 102, 290), 13, Rect(51, 1, 100, 23) };

class LookUpListLayout : public LookUpListFixture, public ::testing::WithParamInterface<TLayoutRow> {
protected:
    TLookUpList* Open(const TLayoutRow& row, bool measure)
    {
        UseMonitor(row.Monitor.cx, row.Monitor.cy);
        FillItems(row.Items);
        TControl* owner = nullptr;
        if (row.Owner.Width() > 0) {
            FOwner = std::make_unique<TFocusTarget>(nullptr);
            FOwner->SetBoundsRect(row.Owner);
            owner = FOwner.get();
        }
        auto* list = new TLookUpList(owner);
        list->AnchorRect = row.Anchor;
        list->SetColumns(row.Columns);
        list->SetStyle(row.Style);
        list->SetBorderStyle(row.Border);
        list->SetDisplayStyle(row.Display);
        list->GetFont().SetSize(row.FontSize);
        if (measure)
            list->OnMeasureItem = [](TControl*, TCanvas&, TDisplayStyle, Integer, Integer& textWidth,
                                     Integer& itemHeight, Integer&) {
                textWidth = 80;
                itemHeight = 18;
            };
        list->SetLookUp(LookUp);
        list->HandleNeeded();
        return list;
    }

    static void ExpectLayout(const TLookUpList& list, const TLayoutRow& row)
    {
        EXPECT_EQ(list.Rows(), row.Rows);
        EXPECT_EQ(list.ColumnsInUse(), row.ColumnsInUse);
        EXPECT_EQ(list.RowHeight(), row.RowHeight);
        EXPECT_EQ(list.ColumnWidth(), row.ColumnWidth);
        EXPECT_EQ(list.GetBoundsRect(), row.Bounds);
        EXPECT_EQ(list.CellRect(row.Cell), row.CellRect);
    }

    void TearDown() override
    {
        delete TCustomLookUpList::OpenPopup();
        Pump();
        FOwner.reset();
        LookUpListFixture::TearDown();
    }

    std::unique_ptr<TFocusTarget> FOwner;
};

TEST_P(LookUpListLayout, RowsColumnsCellsAndPlacement)
{
    const TLayoutRow& row = GetParam();
    TLookUpList* list = Open(row, true);
    ExpectLayout(*list, row);
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), list);
}

INSTANTIATE_TEST_SUITE_P(Table, LookUpListLayout, ::testing::ValuesIn(kLayoutRows),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LookUpListLayout, GlyphsOnlyTakeTheirDefaultSizeAndNarrowerCells)
{
    TLookUpList* list = Open(kGlyphRow, false);
    ExpectLayout(*list, kGlyphRow);
    EXPECT_EQ(list->ImageWidth(), 16);
    EXPECT_EQ(list->TextLeft(), 22);
}

// A measure that answers no size at all must not leave the layout or the hit
// test dividing by zero.
TEST_F(LookUpListLayout, AMeasureOfNoSizeCountsAsOnePixel)
{
    TLayoutRow row = kLayoutRows[0];
    TLookUpList* list = Open(row, false);
    delete list;
    list = new TLookUpList(FOwner.get());
    list->SlimRows = true;
    list->SetBorderStyle(B::bsNone);
    list->SetDisplayStyle(dsGlyph);
    list->PictureWidth = 0;
    list->OnMeasureItem = [](TControl*, TCanvas&, TDisplayStyle, Integer, Integer& textWidth, Integer& itemHeight,
                             Integer& pictureWidth) { textWidth = itemHeight = pictureWidth = 0; };
    LookUp->SetSlimRows(true);
    list->SetLookUp(LookUp);
    list->HandleNeeded();
    EXPECT_GE(list->RowHeight(), 1);
    EXPECT_GE(list->ColumnWidth(), 1);
    EXPECT_GE(list->Rows(), 1);
    EXPECT_GE(list->HitTest(5, 5), 0);
}

// The cell under a point, column by column, clamped to the last column and row;
// the empty cells after the last item hold none.
TEST_F(LookUpListLayout, HitTestFindsTheCellUnderAPoint)
{
    TLookUpList* list = Open(kLayoutRows[0], true);
    struct TCase {
        TPoint Point;
        Integer Index;
    };
    const TCase cases[] = {
        { { 1, 0 }, 0 }, { { 86, 19 }, 0 }, { { 86, 20 }, 1 }, { { 87, 0 }, 9 }, { { 173, 125 }, 24 },
        { { 173, 179 }, -1 }, { { 1000, 5 }, 18 }, { { 200, 500 }, -1 },
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(list->HitTest(c.Point.X, c.Point.Y), c.Index) << c.Point.X << "," << c.Point.Y;
        EXPECT_EQ(list->GetHotIndex(), c.Index);
    }
}

TEST_F(LookUpListLayout, HitTestOfNarrowCellsCountsTheirGap)
{
    TLookUpList* list = Open(kGlyphRow, false);
    EXPECT_EQ(list->HitTest(50, 1), 0);
    EXPECT_EQ(list->HitTest(51, 1), 13);
}

// Only the open pop-up follows the mouse.
TEST_F(LookUpListLayout, APopupThatIsNotOpenIgnoresTheMouse)
{
    TLookUpList* first = Open(kLayoutRows[0], true);
    first->SetHotIndex(3);
    auto* second = new TLookUpList(FOwner.get());
    second->SetLookUp(LookUp);
    second->HandleNeeded();
    EXPECT_EQ(TCustomLookUpList::OpenPopup(), second);
    EXPECT_EQ(first->HitTest(1, 0), -1);
    EXPECT_EQ(first->GetHotIndex(), 3);
}

} // namespace
