#pragma once

#include "platform/rtl/Geometry.h"

// The platform's rectangle arithmetic. An empty result is the all-zero rectangle.

// The common part of A and B; False when they do not overlap.
bool IntersectRect(TRect& dest, const TRect& a, const TRect& b);
// The smallest rectangle around A and B; an empty one adds nothing. False when
// both are empty.
bool UnionRect(TRect& dest, const TRect& a, const TRect& b);
TRect OffsetRect(const TRect& rect, Integer dx, Integer dy);
