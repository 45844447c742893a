#pragma once

#include "platform/graphics/Colors.h"

#include <cairo.h>

// An owned cairo image surface (ARGB32, kept opaque) that a canvas draws on.
class TSurface {
public:
    // A surface of at least 0 x 0 pixels, filled with Fill.
    TSurface(Integer width, Integer height, TColor fill = clWhite);
    ~TSurface();
    TSurface(const TSurface&) = delete;
    TSurface& operator=(const TSurface&) = delete;

    Integer Width() const { return FWidth; }
    Integer Height() const { return FHeight; }
    cairo_surface_t* Handle() const { return FSurface; }

    // The RGB colour of a pixel; -1 (the platform's CLR_INVALID) outside the surface.
    TColor Pixel(Integer x, Integer y) const;
    // Outside the surface nothing happens.
    void SetPixel(Integer x, Integer y, TColor rgb);

private:
    Integer FWidth;
    Integer FHeight;
    cairo_surface_t* FSurface;
};
