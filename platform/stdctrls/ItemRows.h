#pragma once

#include "platform/rtl/Geometry.h"

#include <functional>

// The rows of a vertical list of items, the first visible one (Top) at y = 0.
// Items above Top lie at negative y. A list box and a combo box's drop-down
// list lay out their items alike.
class TItemRows {
public:
    using THeightOf = std::function<Integer(Integer index)>;

    TItemRows(Integer count, Integer top, THeightOf heightOf) : FCount(count), FTop(top), FHeightOf(std::move(heightOf)) {}

    // The row of Index across Width; empty for an index out of range.
    TRect ItemRect(Integer index, Integer width) const;
    // The item whose row holds Y (0 or more); Count when Y lies below the last row.
    Integer ItemAtY(Integer y) const;
    // The last item that starts above Height, so painting knows where to stop.
    Integer LastVisible(Integer height) const;
    // The top index that shows Index whole in a client Height, moving as little as needed.
    Integer TopShowing(Integer index, Integer height) const;
    // Whole rows that fit in Height from Top on; at least 1.
    Integer PageRows(Integer height) const;

private:
    Integer HeightOf(Integer index) const;

    Integer FCount;
    Integer FTop;
    THeightOf FHeightOf;
};
