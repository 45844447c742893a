#pragma once

#include "platform/rtl/Types.h"

struct TPoint {
    Integer X { 0 };
    Integer Y { 0 };
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
    Integer cx { 0 };
    Integer cy { 0 };
    friend bool operator==(const TSize&, const TSize&) = default;
};

// A rectangle whose right and bottom edges are excluded, as on the platform.
struct TRect {
    Integer Left { 0 };
    Integer Top { 0 };
    Integer Right { 0 };
    Integer Bottom { 0 };

    Integer Width() const { return Right - Left; }
    Integer Height() const { return Bottom - Top; }
    bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
    TPoint TopLeft() const { return { Left, Top }; }
    TPoint BottomRight() const { return { Right, Bottom }; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

inline TPoint Point(Integer x, Integer y) { return { x, y }; }
inline TRect Rect(Integer left, Integer top, Integer right, Integer bottom) { return { left, top, right, bottom }; }
inline TRect Bounds(Integer left, Integer top, Integer width, Integer height)
{
    return { left, top, left + width, top + height };
}
