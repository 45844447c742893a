#pragma once

#include <cairo.h>

class TBrush;

// Makes the brush the source of Cr: its colour, or for a hatch style a repeating
// 8 x 8 pattern of hatch lines. False for a clear brush (nothing to fill with).
bool SetBrushSource(cairo_t* cr, const TBrush& brush);
