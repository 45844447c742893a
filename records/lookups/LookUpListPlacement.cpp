/*
 * Puts the pop-up on screen, either under a control or at AnchorRect. It goes below when there is
 * room, above when there is not, and to the side when neither fits, and it is kept inside the
 * right edge of the monitor. PlacementMonitor picks the monitor of the owner control, or else the
 * one nearest the anchor's top-left corner.
 */
#include "records/lookups/LookUpList.h"

#include "platform/os/SystemMetrics.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/Screen.h"
#include "tools/drawing/ColorUtils.h"

#include <cmath>

void TCustomLookUpList::PlaceUnderControl(TControl* control)
{
    TRect reference;
    GetControlScreenRect(control, reference);
    // A control with no width leaves the list where it is.
    if (reference.Width() == 0) return;
    const Integer width = GetWidth();
    const Integer height = GetHeight();
    // A list narrower than the control is aligned to its right edge: with a 200-pixel control and
    // a 150-pixel list, the offset is 50.
    TPoint place = control->ClientToScreen({ width < reference.Width() ? reference.Width() - width : 0,
                                             reference.Height() });
    // Client coordinates of a windowed control start inside its frame.
    if (auto* window = As<TWinControl>(control); window && window->HandleAllocated()) {
        TRect frame;
        GetWindowRect(window->GetHandle(), frame);
        const TPoint origin = control->ClientOrigin();
        place.X += frame.Left - origin.X;
        place.Y += frame.Top - origin.Y;
    }
    const TRect monitor = PlacementMonitor();
    Integer left = place.X;
    Integer top = place.Y;
    // With no room below, the list goes above the control; if that passes the monitor top, it is
    // pinned to the top and shifted right past the control.
    if (monitor.Bottom < top + height) {
        top = reference.Top - height;
        if (top < monitor.Top) {
            top = monitor.Top;
            left += reference.Width();
        }
    }
    TPoint cursor;
    if (GetCursorPos(cursor) && cursor.X < left)
        left = std::max<Integer>(reference.Left, cursor.X - static_cast<Integer>(std::nearbyint(width / 2.0)));
    if (monitor.Right < left + width) left = monitor.Right - width;
    SetBounds(left, top, width, height);
}

void TCustomLookUpList::PlaceAtAnchor()
{
    const TRect anchor = AnchorRect;
    // An empty anchor leaves the list where it is.
    if (anchor.Left == anchor.Right) return;
    const Integer width = GetWidth();
    const Integer height = GetHeight();
    const TRect monitor = PlacementMonitor();
    Integer left = anchor.Left;
    Integer top = anchor.Bottom;
    // The same rule as under a control: above when there is no room below, then pinned to the top
    // and moved to the anchor's right.
    if (monitor.Bottom < anchor.Bottom + height) top = anchor.Top - height;
    if (top < monitor.Top) {
        top = monitor.Top;
        left = anchor.Right;
    }
    if (monitor.Right < left + width) left = monitor.Right - width;
    if (left < monitor.Left) left = monitor.Left;
    SetBounds(left, top, width, height);
}

TRect TCustomLookUpList::PlacementMonitor() const
{
    if (TControl* owner = OwnerControl()) return GetControlMonitor(owner).BoundsRect();
    return MonitorBoundsNear(AnchorRect.TopLeft());
}
