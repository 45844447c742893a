#pragma once

#include "platform/graphics/Colors.h"

#include <cairo.h>

// Makes Color (resolved from a system colour) the opaque source of Cr.
inline void SetSourceColor(cairo_t* cr, TColor color)
{
    const TColor rgb = ColorToRGB(color);
    cairo_set_source_rgb(cr, GetRValue(rgb) / 255.0, GetGValue(rgb) / 255.0, GetBValue(rgb) / 255.0);
}
