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

// An ellipse inside Rect, inset by Inset on every side.
void EllipsePath(cairo_t* cr, const TRect& rect, double inset)
{
    const double rx = rect.Width() / 2.0 - inset;
    const double ry = rect.Height() / 2.0 - inset;
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, rect.Left + rect.Width() / 2.0, rect.Top + rect.Height() / 2.0);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(cr);
}

// A rectangle inside Rect with corners rounded by ellipses of Corner's size.
void RoundRectPath(cairo_t* cr, const TRect& rect, TSize corner, double inset)
{
    const double left = rect.Left + inset, top = rect.Top + inset;
    const double right = rect.Right - inset, bottom = rect.Bottom - inset;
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

// Fills the path with the brush, then outlines it with the pen along its inner
// edge; Path builds the shape inset by the given distance.
void FillAndStroke(cairo_t* cr, const TBrush& brush, const TPen& pen, const std::function<void(double)>& path)
{
    if (SetBrushSource(cr, brush)) {
        path(0);
        cairo_fill(cr);
    }
    if (pen.GetStyle() == psClear) return;
    path(std::max(1, pen.GetWidth()) / 2.0);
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
    cairo_move_to(painter.Cr, from.X + 0.5, from.Y + 0.5);
    cairo_line_to(painter.Cr, to.X + 0.5, to.Y + 0.5);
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
    cairo_rectangle(painter.Cr, rect.Left, rect.Top, rect.Width(), rect.Height());
    cairo_rectangle(painter.Cr, rect.Left + thickness, rect.Top + thickness,
                    std::max(0, rect.Width() - 2 * thickness), std::max(0, rect.Height() - 2 * thickness));
    cairo_set_fill_rule(painter.Cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_fill(painter.Cr);
}

void TCanvas::Ellipse(Integer x1, Integer y1, Integer x2, Integer y2)
{
    const TRect rect = Normalized(x1, y1, x2, y2);
    Record(TCanvasOperation::Ellipse, rect, {}, {});
    if (!CanPaint() || rect.IsEmpty()) return;
    TPainter painter(*this);
    FillAndStroke(painter.Cr, FBrush, FPen, [&](double inset) { EllipsePath(painter.Cr, rect, inset); });
}

void TCanvas::RoundRect(Integer x1, Integer y1, Integer x2, Integer y2, Integer x3, Integer y3)
{
    const TRect rect = Normalized(x1, y1, x2, y2);
    Record(TCanvasOperation::RoundRect, rect, { x3, y3 }, {});
    if (!CanPaint() || rect.IsEmpty()) return;
    TPainter painter(*this);
    FillAndStroke(painter.Cr, FBrush, FPen,
                  [&](double inset) { RoundRectPath(painter.Cr, rect, { x3, y3 }, inset); });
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
