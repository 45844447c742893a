#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"

#include <cairo.h>

// An owned cairo image surface (ARGB32, kept opaque) that a canvas draws on.
// It may hold only a part of a larger drawing: Area, in the drawing's
// coordinates, which every drawing and pixel call uses (the cairo surface
// carries the offset).
class TSurface {
public:
    // A surface of at least 0 x 0 pixels, filled with Fill. EOutOfMemory when
    // the pixels cannot be had.
    TSurface(Integer width, Integer height, TColor fill = clWhite);
    TSurface(const TRect& area, TColor fill);
    ~TSurface();
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;

    Integer Width() const { return FWidth; }
    Integer Height() const { return FHeight; }
    // The part of the drawing held: Width x Height from Origin.
    TPoint Origin() const { return FOrigin; }
    TRect Area() const { return Bounds(FOrigin.X, FOrigin.Y, FWidth, FHeight); }
    cairo_surface_t* Handle() const { return FSurface; }

    // The RGB colour of a pixel; -1 (the platform's CLR_INVALID) outside the area.
    TColor Pixel(Integer x, Integer y) const;
    // Outside the surface nothing happens.
    void SetPixel(Integer x, Integer y, TColor rgb);

private:
    TPoint FOrigin;
    Integer FWidth;
    Integer FHeight;
    cairo_surface_t* FSurface;
};
