/*
 * Lays items out in columns, filling each top to bottom before the next, with FRows rows per
 * column taken from the client height. FTop is the index of the first item in the leftmost shown
 * column and always passes through ColumnStart. The methods map an index to its cell, a point to
 * an index, a width to the last item shown, and an index to the FTop that would bring it into
 * view.
 */
#include "platform/stdctrls/ItemColumns.h"

#include <algorithm>

// Widths and heights are clamped to at least 1 so later divisions never divide by zero, and there
// is always at least one row. Example: client height 100 with items 16 high gives 6 rows.
TItemColumns::TItemColumns(Integer count, Integer top, Integer columnWidth, Integer itemHeight, Integer clientHeight)
    : FCount(count), FColumnWidth(std::max(1, columnWidth)), FItemHeight(std::max(1, itemHeight)),
      FRows(std::max(1, clientHeight / std::max(1, itemHeight)))
{
    FTop = ColumnStart(std::max(0, top));
}

TRect TItemColumns::ItemRect(Integer index) const
{
    if (index < 0 || index >= FCount) return {};
    // The column is counted from FTop's column, so items before FTop get negative columns and lie
    // left of the client. Example: FRows 6, FTop 12, index 20 gives column 1, row 2.
    const Integer column = index / FRows - FTop / FRows;
    const Integer row = index % FRows;
    return Bounds(column * FColumnWidth, row * FItemHeight, FColumnWidth, FItemHeight);
}

Integer TItemColumns::ItemAt(TPoint point) const
{
    // FCount means no item: a point left of or above the client, or below the last whole row,
    // returns it.
    if (point.X < 0 || point.Y < 0) return FCount;
    const Integer row = point.Y / FItemHeight;
    if (row >= FRows) return FCount;
    // Example: FRows 6, FTop 12, column width 100, item height 16, point (150, 40) gives row 2 and
    // index 12 + 1 * 6 + 2 = 20.
    const Integer index = FTop + point.X / FColumnWidth * FRows + row;
    // Points past the last item clamp to FCount rather than giving an index that does not exist.
    return std::min(index, FCount);
}

Integer TItemColumns::LastVisible(Integer width) const
{
    // A partly shown column counts, by rounding up. Example: width 250 with columns 100 wide gives
    // 3 columns. With no items the result is -1.
    const Integer columns = (std::max(0, width) + FColumnWidth - 1) / FColumnWidth;
    return std::min(FCount, FTop + columns * FRows) - 1;
}

// Never less than 1, so TopShowing can always place an index in a whole column.
Integer TItemColumns::WholeColumns(Integer width) const { return std::max(1, width / FColumnWidth); }

// An index out of range keeps FTop. An index before FTop makes its own column the first one shown,
// and an index already inside the whole columns keeps FTop. Otherwise the top moves back
// WholeColumns - 1 columns from the index's ColumnStart, so the index's column becomes the last
// whole one.
Integer TItemColumns::TopShowing(Integer index, Integer width) const
{
    if (index < 0 || index >= FCount) return FTop;
    if (index < FTop) return ColumnStart(index);
    const Integer shown = WholeColumns(width) * FRows;
    if (index < FTop + shown) return FTop;
    return ColumnStart(index) - (WholeColumns(width) - 1) * FRows;
}
