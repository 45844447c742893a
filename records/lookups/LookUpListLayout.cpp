/*
 * Lays out the item grid. CalculateLayout measures the cells, adds gaps and margins, picks a
 * column count, derives the rows, then sizes the control. Items fill the grid column by column: an
 * item's index is column times FRows plus its row, and CellRect and HitTest both rely on this.
 * With window colors and no text the style is "narrow", and each column takes one extra pixel.
 * FLayingOut stops a layout from starting while another is still running.
 */
#include "records/lookups/LookUpList.h"

#include "platform/graphics/Bitmap.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/Screen.h"
#include "records/lookups/LookUpDisplayStyles.h"
#include "tools/drawing/ColorUtils.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/numbers/NumberFormat.h"

#include <algorithm>

namespace {

// This works for a positive divisor: 10 items over 3 columns need (10+3-1)/3 = 4 rows.
Integer CeilDiv(Integer a, Integer b) { return (a + b - 1) / b; }

// Puts the flag back however the layout ends.
class TReentryGuard {
public:
    explicit TReentryGuard(bool& flag) : FFlag(flag) { flag = true; }
    ~TReentryGuard() { FFlag = false; }
    TReentryGuard(const TReentryGuard&) = delete;
    TReentryGuard& operator=(const TReentryGuard&) = delete;

private:
    bool& FFlag;
};

} // namespace

void TCustomLookUpList::CalculateLayout()
{
    // A call made during a layout returns at once. The guard clears the flag again on every way
    // out, including the early return on an empty list.
    if (FLayingOut) return;
    const TReentryGuard guard(FLayingOut);
    if (Active) SetColor(clMenu);
    // Everything is zeroed first, so an empty list ends with no rows. Paint, CellRect and HitTest
    // treat fewer than one row as nothing to draw or hit.
    FRowHeight = FColumnWidth = FImageWidth = FTextLeft = FRows = 0;
    const Integer count = ItemCount();
    if (count == 0) return;
    // The list's own OnMeasureItem takes precedence over the lookup's measure.
    const bool lookUpMeasuring = !OnMeasureItem && LookUpMeasures();
    MeasureCells(lookUpMeasuring);
    AddGaps();
    // A measure that gave no size would leave nothing to divide by.
    FRowHeight = std::max(FRowHeight, 1);
    FColumnWidth = std::max(FColumnWidth, 1);
    FColumnsInUse = ColumnsFor(count);
    FRows = CeilDiv(count, FColumnsInUse);
    if (FRows < 1) return;
    ApplySize();
}

void TCustomLookUpList::MeasureCells(bool lookUpMeasuring)
{
    const Integer count = ItemCount();
    // A glyph style takes the tallest and widest glyph; with no glyph at all, the cell is 16 by
    // 16. A picture style gets at least 30 pixels.
    if (IsGlyphStyle(FDisplayStyle)) {
        for (Integer i = 0; i < count; ++i)
            if (const TBitmap* glyph = GetItemGlyph(i)) {
                FRowHeight = std::max(FRowHeight, glyph->GetHeight());
                FImageWidth = std::max(FImageWidth, glyph->GetWidth());
            }
        if (FImageWidth == 0) FRowHeight = FImageWidth = 16;
    } else if (IsPictureStyle(FDisplayStyle)) {
        if (FImageWidth == 0) FImageWidth = 30;
        FRowHeight = std::max(FRowHeight, 30);
    }
    // A set PictureWidth or item height overrides the measured value.
    if (PictureWidth > 0) FImageWidth = PictureWidth;
    if (FItemHeight > 0) FRowHeight = FItemHeight;
    TCanvas& canvas = Canvas();
    canvas.Font().Assign(&GetFont());
    if (IsTextStyle(FDisplayStyle)) {
        for (Integer i = 0; i < count; ++i) {
            String text;
            if (FDisplayStyle == dsCaption || FDisplayStyle == dsCaptionGlyph || FDisplayStyle == dsCaptionPicture)
                GetItemCaption(i, false, text);
            else if (FDisplayStyle == dsIdStr || FDisplayStyle == dsIdStrGlyph || FDisplayStyle == dsIdStrPicture)
                GetItemIdStr(i, text);
            else
                text = IntToNumText(GetItemId(i), 0);
            // For text spread over several lines, the widest line decides the column width.
            FColumnWidth = std::max(FColumnWidth, MaxLineTextWidth(canvas, text, u"\r\n"));
        }
        // "Wy" has both a tall letter and a descender, so its height is a full line height.
        FRowHeight = std::max(FRowHeight, canvas.TextHeight(u"Wy"));
    }
    if (!OnMeasureItem && !lookUpMeasuring) return;
    // The sizes so far start the custom measure; each cell may only raise them.
    Integer textWidth = FColumnWidth, itemHeight = FRowHeight, pictureWidth = FImageWidth;
    if (lookUpMeasuring) {
        // For the lookup's measure, the starting height and picture width come from the set
        // properties instead.
        itemHeight = FItemHeight;
        pictureWidth = PictureWidth;
    }
    FColumnWidth = FRowHeight = FImageWidth = 0;
    for (Integer i = 0; i < count; ++i) {
        if (OnMeasureItem) OnMeasureItem(this, canvas, FDisplayStyle, i, textWidth, itemHeight, pictureWidth);
        else LookUpMeasureItem(canvas, i, textWidth, itemHeight, pictureWidth);
        FColumnWidth = std::max(FColumnWidth, textWidth);
        FRowHeight = std::max(FRowHeight, itemHeight);
        FImageWidth = std::max(FImageWidth, pictureWidth);
        // The running maxima are passed back in, so each call sees the largest sizes found so far.
        textWidth = FColumnWidth;
        itemHeight = FRowHeight;
        pictureWidth = FImageWidth;
    }
    if (lookUpMeasuring) {
        // For the lookup's measure, a set height or picture width wins over what was measured.
        if (FItemHeight >= 1) FRowHeight = FItemHeight;
        if (PictureWidth >= 1) FImageWidth = PictureWidth;
    }
}

void TCustomLookUpList::AddGaps()
{
    const bool image = IsImageStyle(FDisplayStyle);
    const bool text = IsTextStyle(FDisplayStyle);
    if (image) FColumnWidth += FImageWidth;
    const Integer fontSize = GetFont().GetSize();
    // For a 10-point font, the text gap is 3 and the right gap is 2; a 40-pixel row gives an image
    // margin of 2.
    FTextGap = fontSize / 5 + 1;
    FRightGap = fontSize / 7 + 1;
    FImageMargin = FRowHeight / 32 + 1;
    const Integer margins = 2 * FImageMargin;
    if (!WindowColors()) {
        if (image) FColumnWidth += margins + (text ? FTextGap + FRightGap - 1 : 0);
        else FColumnWidth += FTextGap + 1 + FRightGap;
        if (!SlimRows) FRowHeight += image ? margins : 2;
        if (image) FTextLeft = FImageWidth + margins;
    } else {
        if (image) {
            FColumnWidth += margins + 4 + (text ? FTextGap + FRightGap : 0);
            FTextLeft = FImageWidth + margins + 4;
        } else {
            FColumnWidth += FTextGap + 1 + FRightGap;
        }
        if (!SlimRows) FRowHeight += image ? margins + 4 : 4;
    }
    // These three extra pixels hold the separator lines that PaintCell draws on each item.
    if (FBorderStyle == TLookUpListBorderStyle::bsEveryItem) {
        FRowHeight += 3;
        FColumnWidth += 3;
    }
}

TRect TCustomLookUpList::ReferenceRect() const
{
    if (TControl* owner = OwnerControl()) {
        TRect rect;
        GetControlScreenRect(owner, rect);
        return rect;
    }
    return AnchorRect;
}

Integer TCustomLookUpList::ColumnsFor(Integer count)
{
    // A set column count wins. A form-placed list, or one with no reference width, gets a single
    // column.
    if (FColumns != 0) return FColumns;
    const TRect reference = ReferenceRect();
    if (FFormPlaced || reference.Width() <= 0) return 1;
    const TRect monitor = PlacementMonitor();
    const Integer below = monitor.Bottom - reference.Bottom - 4;
    const Integer above = reference.Top - monitor.Top - 4;
    Integer rows = 0;
    // Rows that fit in the space (at least 1), then the columns needed for them. With 50 items,
    // 400 pixels of space and 20-pixel rows, that is 20 rows and 3 columns.
    const auto columnsIn = [&](Integer space) {
        rows = std::max(1, space / FRowHeight);
        return CeilDiv(count, rows);
    };
    Integer columns = columnsIn(below);
    TSize size = ListSize(columns, rows);
    // A list that is taller than wide is laid out for the space above instead, when that space is
    // larger.
    if (size.cy > size.cx && above > below) {
        columns = columnsIn(above);
        size = ListSize(columns, rows);
    }
    // A list wider than the monitor is laid out again for the whole monitor height, which gives
    // more rows and fewer columns.
    if (monitor.Width() < size.cx) columns = columnsIn(monitor.Height() - 4);
    return columns;
}

TSize TCustomLookUpList::ListSize(Integer columns, Integer rows) const
{
    const bool noText = !IsTextStyle(FDisplayStyle);
    if (FFormPlaced) {
        const bool narrow = WindowColors() && noText;
        // The added pixels are the frame around the grid. In the narrow style each column counts
        // one pixel less.
        return { narrow ? columns * (FColumnWidth - 1) + 4 : columns * FColumnWidth + 3, rows * FRowHeight + 4 };
    }
    if (!WindowColors()) return { columns * FColumnWidth + 5, rows * FRowHeight + 6 };
    return { noText ? columns * (FColumnWidth - 1) + 3 : columns * FColumnWidth + 3, rows * FRowHeight + 4 };
}

void TCustomLookUpList::ApplySize()
{
    const bool windowColors = WindowColors();
    const bool narrow = windowColors && !IsTextStyle(FDisplayStyle);
    const Integer columns = FColumnsInUse;
    const Integer border = FBorderStyle == TLookUpListBorderStyle::bsEveryItem ? -3
        : FBorderStyle == TLookUpListBorderStyle::bsNone                      ? -2
                                                                               : 0;
    if (!FAutoSizeList) {
        // Without auto-size the control keeps its width and the columns share it: 203 pixels over
        // 2 columns gives (203-3)/2 = 100.
        FColumnWidth = std::max(1, (GetWidth() - 3) / columns + (narrow ? 1 : 0));
        if (FBorderStyle == TLookUpListBorderStyle::bsEveryItem) FColumnWidth += 3;
        return;
    }
    // The border style trims the outer size: 2 pixels with no border and 3 with lines on every
    // item.
    const Integer height = FRows * FRowHeight + 4 + border;
    if (FFormPlaced) {
        const Integer width = narrow ? columns * (FColumnWidth + 1) + 3 + border : columns * FColumnWidth + 4 + border;
        SetBounds(GetLeft(), GetTop(), width, height);
        return;
    }
    const TRect reference = ReferenceRect();
    // A list narrower than its reference control is widened to match it. A 300-pixel control with
    // 2 columns and no window colors gives columns of (300-5)/2 = 147.
    if (ListSize(columns, FRows).cx < reference.Width()) {
        if (windowColors) FColumnWidth = (reference.Width() - 3) / columns + (narrow ? 1 : 0);
        else FColumnWidth = (reference.Width() - 5) / columns;
    }
    if (!windowColors)
        SetBounds(GetLeft(), GetTop(), columns * FColumnWidth + 5 + border, FRows * FRowHeight + 6 + border);
    else if (!narrow)
        SetBounds(GetLeft(), GetTop(), columns * FColumnWidth + 3 + border, height);
    else
        SetBounds(GetLeft(), GetTop(), columns * (FColumnWidth + 1) + 2 + border, height);
}

TRect TCustomLookUpList::CellRect(Integer index) const
{
    if (FRows < 1) return {};
    // With 5 rows, index 12 is in column 2, row 2. The grid starts one pixel in, and the narrow
    // style adds one pixel per column.
    const Integer column = index / FRows;
    const Integer row = index % FRows;
    const bool narrow = WindowColors() && !IsTextStyle(FDisplayStyle);
    const Integer left = narrow ? column * (FColumnWidth + 1) + 1 : column * FColumnWidth + 1;
    const Integer top = row * FRowHeight + 1;
    return { left, top, left + FColumnWidth, top + FRowHeight };
}

Integer TCustomLookUpList::HitTest(Integer x, Integer y)
{
    // A pop-up only tracks the mouse while it is the one OpenPopup returns.
    if (!FFormPlaced && OpenPopup() != this) return -1;
    if (FRows < 1) return -1;
    const bool narrow = WindowColors() && !IsTextStyle(FDisplayStyle);
    const Integer width = narrow ? FColumnWidth + 1 : FColumnWidth;
    // Points past the last column or row fall into the last one. With 5 rows and 12 items, column
    // 2 row 3 is cell 13, which gives -1.
    const Integer column = std::min((x - 1) / width, FColumnsInUse - 1);
    const Integer row = std::min(y / FRowHeight, FRows - 1);
    // The empty cells after the last item hold none.
    const Integer cell = FRows * column + row;
    // A point left of or above the grid can give a negative cell, which also becomes -1.
    const Integer index = cell < ItemCount() ? std::max(-1, cell) : -1;
    SetHotIndex(index);
    return index;
}
