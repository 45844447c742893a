/*
 * Lays out list rows of possibly different heights by walking from Top and summing each item's
 * height; nothing is cached, so each query walks the rows it spans.
 */
#include "platform/stdctrls/ItemRows.h"

#include <algorithm>

// Heights below 1 count as 1, so every walk advances.
Integer TItemRows::HeightOf(Integer index) const { return std::max(1, FHeightOf(index)); }

TRect TItemRows::ItemRect(Integer index, Integer width) const
{
    if (index < 0 || index >= FCount) return {};
    Integer y = 0;
    // Only one loop runs: below Top it adds, above Top it subtracts, e.g. Top 3, index 1 gives y =
    // -(h1 + h2).
    for (Integer i = FTop; i < index; ++i) y += HeightOf(i);
    for (Integer i = index; i < FTop; ++i) y -= HeightOf(i);
    return Rect(0, y, width, y + HeightOf(index));
}

Integer TItemRows::ItemAtY(Integer y) const
{
    Integer bottom = 0;
    for (Integer i = FTop; i < FCount; ++i) {
        bottom += HeightOf(i);
        if (y < bottom) return i;
    }
    return FCount;
}

Integer TItemRows::LastVisible(Integer height) const
{
    Integer y = 0;
    Integer last = FTop - 1;
    for (Integer i = FTop; i < FCount && y < height; ++i) {
        y += HeightOf(i);
        last = i;
    }
    return last;
}

Integer TItemRows::TopShowing(Integer index, Integer height) const
{
    if (index < 0 || index >= FCount) return FTop;
    if (index <= FTop) return index;
    // Down from Index until the rows above it no longer fit.
    Integer top = index;
    Integer used = HeightOf(index);
    while (top > FTop && used + HeightOf(top - 1) <= height) used += HeightOf(--top);
    return top;
}

Integer TItemRows::PageRows(Integer height) const
{
    Integer rows = 0;
    Integer used = 0;
    for (Integer i = FTop; i < FCount && used + HeightOf(i) <= height; ++i) {
        used += HeightOf(i);
        ++rows;
    }
    return std::max(1, rows);
}
