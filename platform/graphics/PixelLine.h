#pragma once

#include "platform/graphics/Pen.h"
#include "platform/rtl/Geometry.h"

#include <functional>

// The pixels of a one-pixel line from From to To, the end pixel left out, as the
// platform's line drawing picks them; the pen style's dashes leave pixels out.
void ForEachLinePixel(TPoint from, TPoint to, TPenStyle style, const std::function<void(Integer, Integer)>& plot);
