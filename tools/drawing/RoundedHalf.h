#pragma once

#include "platform/rtl/Math.h"
#include "platform/rtl/Types.h"

// Half of a length in pixels, rounded half to even, as the drawing code centres things.
inline Integer RoundedHalf(Integer value) { return static_cast<Integer>(Round(value / 2.0)); }
