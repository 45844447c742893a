#include "platform/graphics/Canvas.h"

#include "platform/graphics/BrushSource.h"
#include "platform/graphics/CairoColor.h"
#include "platform/graphics/CanvasPainter.h"
#include "platform/graphics/PixelLine.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <utility>

namespace {

TRect Normalized(Integer x1, Integer y1, Integer x2, Integer y2)
{
    return { std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2) };
}

bool IsThin(const TPen& pen)
{
    return pen.GetWidth() <= 1;
}

// Where a pen's stroke is centred across a pixel: a wide pen is centred on the
// one-pixel outline, as the platform's geometric pens are, so a width W covers
// the pixels [Pixel - W div 2, Pixel - W div 2 + W) (an even width reaches one
// pixel further up and to the left than down and to the right).
double PenCentre(Integer pixel, Integer width)
{
    return pixel + (std::max(1, width) % 2 ? 0.5 : 0.0);
}

// The box of a shape's path: the fill takes the shape's rectangle, the pen's
// stroke the outline through the pixels it covers (inside the rectangle for
// psInsideFrame, whose stroke stays within the shape).
struct TPathBox {
    double Left, Top, Right, Bottom;
};

TPathBox FillBox(const TRect& rect)
{
    return { double(rect.Left), double(rect.Top), double(rect.Right), double(rect.Bottom) };
}

TPathBox StrokeBox(const TRect& rect, const TPen& pen)
{
    const Integer width = std::max(1, pen.GetWidth());
    if (pen.GetStyle() == psInsideFrame) {
        const double inset = width / 2.0;
        return { rect.Left + inset, rect.Top + inset, rect.Right - inset, rect.Bottom - inset };
    }
    return { PenCentre(rect.Left, width), PenCentre(rect.Top, width), PenCentre(rect.Right - 1, width),
             PenCentre(rect.Bottom - 1, width) };
}

void EllipsePath(cairo_t* cr, const TPathBox& box)
{
    const double rx = (box.Right - box.Left) / 2.0;
    const double ry = (box.Bottom - box.Top) / 2.0;
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, box.Left + rx, box.Top + ry);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

// A rectangle with corners rounded by ellipses of Corner's size.
void RoundRectPath(cairo_t* cr, const TPathBox& box, TSize corner)
{
    const double left = box.Left, top = box.Top, right = box.Right, bottom = box.Bottom;
    const double rx = std::min(std::abs(corner.cx) / 2.0, (right - left) / 2.0);
    const double ry = std::min(std::abs(corner.cy) / 2.0, (bottom - top) / 2.0);
    if (right <= left || bottom <= top) return;
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, left, top, right - left, bottom - top);
        return;
    }
    const double pi = std::numbers::pi;
    const auto corner_arc = [&](double cx, double cy, double from) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, from, from + pi / 2);
        cairo_restore(cr);
    };
    cairo_new_sub_path(cr);
    corner_arc(right - rx, top + ry, -pi / 2);
    corner_arc(right - rx, bottom - ry, 0);
    corner_arc(left + rx, bottom - ry, pi / 2);
    corner_arc(left + rx, top + ry, pi);
    cairo_close_path(cr);
}

void StrokeWith(cairo_t* cr, const TPen& pen)
{
    SetSourceColor(cr, pen.GetColor());
    cairo_set_line_width(cr, std::max(1, pen.GetWidth()));
    cairo_stroke(cr);
}

// Fills the shape's path with the brush, then strokes its outline with the pen.
void FillAndStroke(cairo_t* cr, const TRect& rect, const TBrush& brush, const TPen& pen,
                   const std::function<void(const TPathBox&)>& path)
{
    if (SetBrushSource(cr, brush)) {
        path(FillBox(rect));
        cairo_fill(cr);
    }
    if (pen.GetStyle() == psClear) return;
    path(StrokeBox(rect, pen));
    StrokeWith(cr, pen);
}

} // namespace

// --- Lines ----------------------------------------------------------------------

void TCanvas::StrokeLine(TPoint from, TPoint to)
{
    if (!CanPaint() || FPen.GetStyle() == psClear) return;
    if (IsThin(FPen)) {
        const TRect clip = GetClipRect();
        const TColor rgb = ColorToRGB(FPen.GetColor());
        ForEachLinePixel(from, to, FPen.GetStyle(), [&](Integer x, Integer y) {
            if (clip.Contains({ x, y })) FSurface->SetPixel(x, y, rgb);
        });
        return;
    }
    TPainter painter(*this);
    cairo_set_line_cap(painter.Cr, CAIRO_LINE_CAP_ROUND);
    const Integer width = FPen.GetWidth();
    cairo_move_to(painter.Cr, PenCentre(from.X, width), PenCentre(from.Y, width));
    cairo_line_to(painter.Cr, PenCentre(to.X, width), PenCentre(to.Y, width));
    StrokeWith(painter.Cr, FPen);
}

void TCanvas::StrokeClosed(std::span<const TPoint> corners)
{
    for (std::size_t i = 0; i < corners.size(); ++i)
        StrokeLine(corners[i], corners[(i + 1) % corners.size()]);
}

void TCanvas::MoveTo(Integer x, Integer y)
{
    Record(TCanvasOperation::MoveTo, {}, { x, y }, {});
    FPenPos = { x, y };
}

void TCanvas::LineTo(Integer x, Integer y)
{
    Record(TCanvasOperation::LineTo, {}, { x, y }, {});
    StrokeLine(FPenPos, { x, y });
    FPenPos = { x, y };
}

void TCanvas::Polyline(std::span<const TPoint> points)
{
    Record(TCanvasOperation::Polyline, {}, {}, {}, points);
    for (std::size_t i = 1; i < points.size(); ++i) StrokeLine(points[i - 1], points[i]);
}

// --- Filled shapes --------------------------------------------------------------

void TCanvas::FillFrame(const TRect& rect, Integer thickness)
{
    TPainter painter(*this);
    cairo_rectangle(painter.Cr, rect.Left, rect.Top, rect.Width(), rect.Height());
    cairo_rectangle(painter.Cr, rect.Left + thickness, rect.Top + thickness,
                    rect.Width() - 2 * thickness, rect.Height() - 2 * thickness);
    cairo_set_fill_rule(painter.Cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(painter.Cr);
}

void TCanvas::FillRect(const TRect& rect)
{
    Record(TCanvasOperation::FillRect, rect, {}, {});
    if (!CanPaint() || rect.IsEmpty()) return;
    TPainter painter(*this);
    if (!SetBrushSource(painter.Cr, FBrush)) return;
    cairo_rectangle(painter.Cr, rect.Left, rect.Top, rect.Width(), rect.Height());
    cairo_fill(painter.Cr);
}

void TCanvas::FrameRect(const TRect& rect)
{
    Record(TCanvasOperation::FrameRect, rect, {}, {});
    if (!CanPaint() || rect.IsEmpty() || FBrush.GetStyle() == bsClear) return;
    TPainter painter(*this);
    SetBrushSource(painter.Cr, FBrush);
    cairo_rectangle(painter.Cr, rect.Left, rect.Top, rect.Width(), rect.Height());
    if (rect.Width() > 2 && rect.Height() > 2)
        cairo_rectangle(painter.Cr, rect.Left + 1, rect.Top + 1, rect.Width() - 2, rect.Height() - 2);
    cairo_set_fill_rule(painter.Cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(painter.Cr);
}

void TCanvas::Rectangle(Integer x1, Integer y1, Integer x2, Integer y2)
{
    const TRect rect = Normalized(x1, y1, x2, y2);
    Record(TCanvasOperation::Rectangle, rect, {}, {});
    if (!CanPaint() || rect.IsEmpty()) return;
    {
        TPainter painter(*this);
        if (SetBrushSource(painter.Cr, FBrush)) {
            cairo_rectangle(painter.Cr, rect.Left, rect.Top, rect.Width(), rect.Height());
            cairo_fill(painter.Cr);
        }
    }
    if (FPen.GetStyle() == psClear) return;
    if (IsThin(FPen)) {
        const TPoint corners[] { { rect.Left, rect.Top }, { rect.Right - 1, rect.Top },
                                 { rect.Right - 1, rect.Bottom - 1 }, { rect.Left, rect.Bottom - 1 } };
        StrokeClosed(corners);
        return;
    }
    TPainter painter(*this);
    SetSourceColor(painter.Cr, FPen.GetColor());
    const Integer thickness = FPen.GetWidth();
    // The band the pen covers: inside the rectangle for psInsideFrame, else
    // centred on its one-pixel outline.
    TRect band = rect;
    if (FPen.GetStyle() != psInsideFrame) {
        const Integer before = thickness / 2;
        band = Rect(rect.Left - before, rect.Top - before, rect.Right - 1 - before + thickness,
                    rect.Bottom - 1 - before + thickness);
    }
    cairo_rectangle(painter.Cr, band.Left, band.Top, band.Width(), band.Height());
    cairo_rectangle(painter.Cr, band.Left + thickness, band.Top + thickness,
                    std::max(0, band.Width() - 2 * thickness), std::max(0, band.Height() - 2 * thickness));
    cairo_set_fill_rule(painter.Cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(painter.Cr);
}

void TCanvas::Ellipse(Integer x1, Integer y1, Integer x2, Integer y2)
{
    const TRect rect = Normalized(x1, y1, x2, y2);
    Record(TCanvasOperation::Ellipse, rect, {}, {});
    if (!CanPaint() || rect.IsEmpty()) return;
    TPainter painter(*this);
    FillAndStroke(painter.Cr, rect, FBrush, FPen, [&](const TPathBox& box) { EllipsePath(painter.Cr, box); });
}

void TCanvas::RoundRect(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3)
{
    const TRect rect = Normalized(x1, y1, x2, y2);
    Record(TCanvasOperation::RoundRect, rect, { x3, y3 }, {});
    if (!CanPaint() || rect.IsEmpty()) return;
    TPainter painter(*this);
    FillAndStroke(painter.Cr, rect, FBrush, FPen,
                  [&](const TPathBox& box) { RoundRectPath(painter.Cr, box, { x3, y3 }); });
}

void TCanvas::Polygon(std::span<const TPoint> points)
{
    Record(TCanvasOperation::Polygon, {}, {}, {}, points);
    if (!CanPaint() || points.empty()) return;
    {
        TPainter painter(*this);
        if (SetBrushSource(painter.Cr, FBrush)) {
            for (const TPoint& p : points) cairo_line_to(painter.Cr, p.X + 0.5, p.Y + 0.5);
            cairo_close_path(painter.Cr);
            // The platform's default polygon fill mode is alternate.
            cairo_set_fill_rule(painter.Cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_fill(painter.Cr);
        }
    }
    if (FPen.GetStyle() == psClear) return;
    StrokeClosed(points);
}
