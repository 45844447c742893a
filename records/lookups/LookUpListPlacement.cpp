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
    if (reference.Width() == 0) return;
    const Integer width = GetWidth();
    const Integer height = GetHeight();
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
    Integer left = place.X;
    Integer top = place.Y;
    if (GetSystemMetrics(SM_CYVIRTUALSCREEN) < top + height) {
        top = reference.Top - height;
        if (top < 0) {
            top = 0;
            left += reference.Width();
        }
    }
    TPoint cursor;
    if (GetCursorPos(cursor) && cursor.X < left)
        left = std::max<Integer>(reference.Left, cursor.X - static_cast<Integer>(std::nearbyint(width / 2.0)));
    const Integer virtualWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    if (virtualWidth < left + width) left = virtualWidth - width;
    SetBounds(left, top, width, height);
}

void TCustomLookUpList::PlaceAtAnchor()
{
    const TRect anchor = AnchorRect;
    if (anchor.Left == anchor.Right) return;
    const Integer width = GetWidth();
    const Integer height = GetHeight();
    Integer left = anchor.Left;
    Integer top = anchor.Bottom;
    const Integer monitorHeight = Screen ? Screen->MonitorFromPoint({ anchor.Left, anchor.Top }).Height()
                                         : GetSystemMetrics(SM_CYSCREEN);
    if (monitorHeight < anchor.Bottom + height) top = anchor.Top - height;
    if (top < 0) {
        top = 0;
        left = anchor.Right;
    }
    const Integer screenWidth = GetSystemMetrics(SM_CXSCREEN);
    if (screenWidth < left + width) left = screenWidth - width;
    if (left < 0) left = 0;
    SetBounds(left, top, width, height);
}
