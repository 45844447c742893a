#include "platform/ui/Controls.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/Painting.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/SurfaceCopy.h"

#include <algorithm>

namespace {

// Paints a windowless child on a copy of its rectangle of the parent's surface,
// clipped to Area (parent coordinates), and puts the painted part back. The
// child's canvas so starts at its own top-left, as the platform's moved origin does.
void PaintChildInArea(TControl& child, TSurface& parentSurface, const TRect& area)
{
    const TRect bounds = child.GetBoundsRect();
    TSurface piece(bounds.Width(), bounds.Height());
    CopySurfaceRect(parentSurface, bounds, piece, { 0, 0 });
    TCanvas dc(&piece);
    const TRect local = OffsetRect(area, -bounds.Left, -bounds.Top);
    dc.IntersectClipRect(local);
    child.Perform(WM_PAINT, reinterpret_cast<WPARAM>(&dc));
    CopySurfaceRect(piece, local, parentSurface, area.TopLeft());
}

} // namespace

void TWinControl::Invalidate()
{
    if (HandleAllocated()) InvalidateRect(FHandle, nullptr, true);
}

void TWinControl::Update()
{
    if (HandleAllocated()) UpdateWindow(FHandle);
}

void TWinControl::WMPaint(TMessage&)
{
    PAINTSTRUCT paint;
    // Handles and children may change while painting; the handle is kept for EndPaint.
    const HWND handle = FHandle;
    if (TCanvas* dc = BeginPaint(handle, paint)) {
        PaintWindow(*dc);
        if (FindControl(handle) == this) PaintControls(*dc);
    }
    EndPaint(handle, paint);
}

void TWinControl::PaintWindow(TCanvas&) {}

void TWinControl::PaintControls(TCanvas& dc)
{
    const std::vector<TControl*> children = FControls;
    for (TControl* child : children) {
        // A painter may free a sibling (or the surface's window).
        if (std::find(FControls.begin(), FControls.end(), child) == FControls.end()) continue;
        if (As<TWinControl>(child) || !child->GetVisible() || !dc.GetSurface()) continue;
        TRect area;
        if (!IntersectRect(area, child->GetBoundsRect(), dc.GetClipRect())) continue;
        PaintChildInArea(*child, *dc.GetSurface(), area);
    }
}
