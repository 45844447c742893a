#include "platform/ui/ParentBackground.h"

#include "platform/graphics/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/SurfaceCopy.h"
#include "platform/ui/WindowSurface.h"

bool DrawThemeParentBackground(HWND window, TCanvas& dc, const TRect* rect)
{
    TWinControl* control = FindControl(window);
    TWinControl* parent = control ? control->GetParent() : nullptr;
    if (!parent || !parent->HandleAllocated() || !dc.GetSurface()) return false;
    const TSurface* background = ClientSurface(parent->GetHandle());
    if (!background) return false;
    // Each window has a surface of its own, so the parent's still holds what it
    // painted where the child lies.
    TRect area;
    if (!IntersectRect(area, rect ? *rect : control->GetClientRect(), dc.GetClipRect())) return true;
    const TPoint origin = parent->ScreenToClient(control->ClientOrigin());
    CopySurfaceRect(*background, OffsetRect(area, origin.X, origin.Y), *dc.GetSurface(), Point(area.Left, area.Top));
    return true;
}
