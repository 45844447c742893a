#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"

#include <cairo.h>

// A cairo context on the canvas's surface, limited to its clip, without
// anti-aliasing of shapes; released with the painter.
struct TCanvas::TPainter {
    explicit TPainter(const TCanvas& canvas) : Cr(cairo_create(canvas.FSurface->Handle()))
    {
        const TRect clip = canvas.GetClipRect();
        cairo_rectangle(Cr, clip.Left, clip.Top, clip.Width(), clip.Height());
        cairo_clip(Cr);
        cairo_set_antialias(Cr, CAIRO_ANTIALIAS_NONE);
    }
    ~TPainter()
    {
        cairo_destroy(Cr);
    }
    TPainter(const TPainter&) = delete;
    TPainter& operator=(const TPainter&) = delete;

    // Limits the painting further to Rect.
    void Clip(const TRect& rect)
    {
        cairo_rectangle(Cr, rect.Left, rect.Top, rect.Width(), rect.Height());
        cairo_clip(Cr);
    }

    cairo_t* Cr;
};
