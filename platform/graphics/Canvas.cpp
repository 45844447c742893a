#include "platform/graphics/Canvas.h"

#include "platform/graphics/CanvasRecorder.h"
#include "platform/graphics/Surface.h"
#include "platform/graphics/TextRenderer.h"

#include <algorithm>
#include <tuple>

KELVO_DEFINE_CLASS(TCanvas, TPersistent)

namespace {

TRect Intersection(const TRect& a, const TRect& b)
{
    TRect r { std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right), std::min(a.Bottom, b.Bottom) };
    if (r.IsEmpty()) return {};
    return r;
}

} // namespace

TCanvas::TCanvas() = default;

TCanvas::TCanvas(TSurface* surface) : FSurface(surface) {}

TCanvas::~TCanvas()
{
    if (FRecorder) FRecorder->Detach();
}

void TCanvas::SetSurface(TSurface* surface)
{
    FSurface = surface;
}

TRect TCanvas::SurfaceRect() const
{
    return FSurface ? FSurface->Area() : TRect {};
}

bool TCanvas::CanPaint() const
{
    return FSurface && !GetClipRect().IsEmpty();
}

void TCanvas::Record(TCanvasOperation operation, const TRect& rect, TPoint point, const String& text,
                     std::span<const TPoint> points, TColor color) const
{
    if (!FRecorder) return;
    TCanvasRecord record;
    record.Operation = operation;
    record.Rect = rect;
    record.Point = point;
    record.Text = text;
    record.Points.assign(points.begin(), points.end());
    record.FontName = FFont.GetName();
    record.FontSize = FFont.GetSize();
    record.FontStyle = FFont.GetStyle();
    record.FontColor = FFont.GetColor();
    record.FontOrientation = FFont.GetOrientation();
    record.BrushColor = FBrush.GetColor();
    record.BrushStyle = FBrush.GetStyle();
    record.PenColor = FPen.GetColor();
    record.PenWidth = FPen.GetWidth();
    record.PenStyle = FPen.GetStyle();
    record.Color = color;
    FRecorder->Add(std::move(record));
}

// --- Clipping -------------------------------------------------------------------

TRect TCanvas::GetClipRect() const
{
    if (!FSurface) return FClipped ? FClip : TRect {};
    return FClipped ? Intersection(FClip, SurfaceRect()) : SurfaceRect();
}

void TCanvas::IntersectClipRect(const TRect& rect)
{
    FClip = FClipped ? Intersection(FClip, rect) : (rect.IsEmpty() ? TRect {} : rect);
    FClipped = true;
}

void TCanvas::ResetClip()
{
    FClipped = false;
    FClip = {};
}

void TCanvas::SaveClip()
{
    FClipStack.emplace_back(FClipped, FClip);
}

void TCanvas::RestoreClip()
{
    if (FClipStack.empty()) return;
    std::tie(FClipped, FClip) = FClipStack.back();
    FClipStack.pop_back();
}

// --- Pixels ---------------------------------------------------------------------

TColor TCanvas::GetPixel(Integer x, Integer y) const
{
    if (!FSurface || !GetClipRect().Contains({ x, y })) return -1;
    return FSurface->Pixel(x, y);
}

void TCanvas::SetPixel(Integer x, Integer y, TColor color)
{
    Record(TCanvasOperation::SetPixel, {}, { x, y }, {}, {}, color);
    if (FSurface && GetClipRect().Contains({ x, y })) FSurface->SetPixel(x, y, ColorToRGB(color));
}

// --- Text -----------------------------------------------------------------------

Integer TCanvas::TextWidth(const String& text) const
{
    return TextRenderer::Advance(FFont, text);
}

Integer TCanvas::TextHeight(const String&) const
{
    return TextRenderer::Metrics(FFont).Height();
}

TSize TCanvas::TextExtent(const String& text) const
{
    return { TextWidth(text), TextHeight(text) };
}
