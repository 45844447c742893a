#include "platform/ui/SurfaceCopy.h"

#include "platform/graphics/Surface.h"

#include <cairo.h>

void CopySurfaceRect(const TSurface& source, const TRect& area, TSurface& dest, TPoint target)
{
    if (area.IsEmpty()) return;
    cairo_surface_flush(source.Handle());
    cairo_t* cr = cairo_create(dest.Handle());
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, source.Handle(), target.X - area.Left, target.Y - area.Top);
    cairo_rectangle(cr, target.X, target.Y, area.Width(), area.Height());
    // Source pixels outside the source surface would come out transparent.
    cairo_clip(cr);
    const TRect held = source.Area();
    cairo_rectangle(cr, target.X - area.Left + held.Left, target.Y - area.Top + held.Top, held.Width(), held.Height());
    cairo_clip(cr);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(dest.Handle());
}
