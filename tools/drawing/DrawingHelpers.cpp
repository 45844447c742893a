/*
 * Holds one rectangle test, the negation of the four ways two rectangles can lie apart.
 */
#include "tools/drawing/DrawingHelpers.h"

bool RectsOverlap(const TRect& a, const TRect& b)
{
    return !(a.Left > b.Right || a.Top > b.Bottom || a.Right < b.Left || a.Bottom < b.Top);
}
