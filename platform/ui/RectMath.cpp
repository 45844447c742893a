/*
 * TRect arithmetic that maps every empty result to the default rectangle, so results can be
 * compared directly.
 */
#include "platform/ui/RectMath.h"

#include <algorithm>

bool IntersectRect(TRect& dest, const TRect& a, const TRect& b)
{
    // Example: {0,0,10,10} and {5,5,20,20} give {5,5,10,10}.
    const TRect common { std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
        std::min(a.Bottom, b.Bottom) };
    dest = common.IsEmpty() ? TRect {} : common;
    return !dest.IsEmpty();
}

bool UnionRect(TRect& dest, const TRect& a, const TRect& b)
{
    if (a.IsEmpty()) {
        // B is normalised too, so an empty B with nonzero corners still yields the default
        // rectangle.
        dest = b.IsEmpty() ? TRect {} : b;
    } else if (b.IsEmpty()) {
        dest = a;
    } else {
        dest = { std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom) };
    }
    return !dest.IsEmpty();
}

TRect OffsetRect(const TRect& rect, Integer dx, Integer dy)
{
    return { rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy };
}
