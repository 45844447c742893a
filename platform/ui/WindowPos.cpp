#include "platform/ui/WindowPos.h"

#include "platform/ui/Controls.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"

bool SetWindowPos(HWND handle, HWND insertAfter, Integer x, Integer y, Integer cx, Integer cy, Cardinal flags)
{
    TWinControl* control = FindControl(handle);
    if (!control) return false;
    if ((flags & SWP_NOZORDER) == 0) {
        if (insertAfter == HWND_BOTTOM)
            control->SendToBack();
        else
            control->BringToFront();
    }
    const TRect bounds = control->GetBoundsRect();
    const TPoint place = (flags & SWP_NOMOVE) ? bounds.TopLeft() : Point(x, y);
    const TSize size = (flags & SWP_NOSIZE) ? TSize { bounds.Width(), bounds.Height() } : TSize { cx, cy };
    control->SetBounds(place.X, place.Y, size.cx, size.cy);
    if ((flags & SWP_FRAMECHANGED) != 0 && FindControl(handle) == control) {
        // A client area of another size is painted afresh; the frame always is.
        if (CalculateWindowFrame(handle))
            InvalidateWindow(handle);
        else if ((flags & SWP_NOREDRAW) == 0)
            InvalidateFrame(handle);
    }
    if ((flags & SWP_SHOWWINDOW) != 0) control->SetVisible(true);
    if ((flags & SWP_HIDEWINDOW) != 0) control->SetVisible(false);
    return true;
}
