#include "platform/ui/WindowPos.h"

#include "platform/ui/Controls.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"

namespace {

void SetTopmost(HWND handle, bool topmost)
{
    const auto exStyle = static_cast<Cardinal>(GetWindowLongW(handle, GWL_EXSTYLE));
    const Cardinal wanted = topmost ? exStyle | WS_EX_TOPMOST : exStyle & ~WS_EX_TOPMOST;
    if (wanted != exStyle) SetWindowLongW(handle, GWL_EXSTYLE, static_cast<Integer>(wanted));
}

void Restack(TWinControl& control, HWND insertAfter)
{
    // The topmost layer is for top-level windows; a child only moves among its siblings.
    if ((insertAfter == HWND_TOPMOST || insertAfter == HWND_NOTOPMOST) && !control.GetParent())
        SetTopmost(control.GetHandle(), insertAfter == HWND_TOPMOST);
    if (insertAfter == HWND_BOTTOM)
        control.SendToBack();
    else
        control.BringToFront();
}

} // namespace

bool ShowWindow(HWND handle, Integer command)
{
    TWinControl* control = FindControl(handle);
    if (!control) return false;
    const bool wasVisible = control->GetVisible();
    switch (command) {
    case SW_HIDE: control->SetVisible(false); break;
    case SW_SHOWNORMAL:
    case SW_SHOW: control->SetVisible(true); break;
    case SW_SHOWNOACTIVATE:
    case SW_SHOWNA: ShowWindowWithoutActivation(*control); break;
    default: return false;
    }
    return wasVisible;
}

bool SetWindowPos(HWND handle, HWND insertAfter, Integer x, Integer y, Integer cx, Integer cy, Cardinal flags)
{
    TWinControl* control = FindControl(handle);
    if (!control) return false;
    if ((flags & SWP_NOZORDER) == 0) Restack(*control, insertAfter);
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
    if ((flags & SWP_SHOWWINDOW) != 0) {
        if ((flags & SWP_NOACTIVATE) != 0)
            ShowWindowWithoutActivation(*control);
        else
            control->SetVisible(true);
    }
    if ((flags & SWP_HIDEWINDOW) != 0) control->SetVisible(false);
    return true;
}
