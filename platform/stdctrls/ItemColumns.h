#pragma once

#include "platform/rtl/Geometry.h"

// The items of a multi-column list: columns of equal width, each filled top to
// bottom with as many rows of one height as the client height holds, the first
// visible column starting at Top. A list box with Columns lays out its items so
// and scrolls sideways a column at a time.
class TItemColumns {
public:
    TItemColumns(Integer count, Integer top, Integer columnWidth, Integer itemHeight, Integer clientHeight);

    // Items in a column; at least 1.
    Integer RowsPerColumn() const { return FRows; }
    // The item's cell in client coordinates (left of 0 for columns before Top's);
    // empty for an index out of range.
    TRect ItemRect(Integer index) const;
    // The item whose cell holds a client point at or right of 0 and at or below
    // 0; Count when no item's cell holds it.
    Integer ItemAt(TPoint point) const;
    // The last item whose cell starts within Width, so painting knows where to stop.
    Integer LastVisible(Integer width) const;
    // The top (the first item of a column) that shows Index in a whole column
    // within Width, moving as little as needed.
    Integer TopShowing(Integer index, Integer width) const;
    // The first item of the column that holds Index.
    Integer ColumnStart(Integer index) const { return index - index % FRows; }

private:
    // Whole columns that fit in Width; at least 1.
    Integer WholeColumns(Integer width) const;

    Integer FCount;
    Integer FTop;
    Integer FColumnWidth;
    Integer FItemHeight;
    Integer FRows;
};
