#include "platform/ui/HintWindow.h"

#include "platform/os/SystemMetrics.h"

#include <algorithm>

KELVO_DEFINE_CLASS(THintWindow, TWinControl)

namespace {

// The monitor that holds the point, the primary one when none does.
TRect MonitorRectAt(TPoint point)
{
    const auto& monitors = DisplayMonitors();
    auto found = std::find_if(monitors.begin(), monitors.end(),
        [point](const TMonitorInfo& m) { return m.BoundsRect.Contains(point); });
    if (found == monitors.end())
        found = std::find_if(monitors.begin(), monitors.end(), [](const TMonitorInfo& m) { return m.Primary; });
    return found == monitors.end() ? TRect {} : found->BoundsRect;
}

// Shifts one axis into [low, high); a span longer than the range keeps its start on low.
Integer ShiftInto(Integer start, Integer length, Integer low, Integer high)
{
    if (start + length > high) start = high - length;
    return std::max(start, low);
}

} // namespace

THintWindow::THintWindow(TComponent* owner) : TWinControl(owner)
{
    SetVisible(false);
}

void THintWindow::ActivateHint(const TRect& rect, const String& hint)
{
    SetCaption(hint);
    const TRect monitor = MonitorRectAt(rect.TopLeft());
    SetBounds(ShiftInto(rect.Left, rect.Width(), monitor.Left, monitor.Right),
        ShiftInto(rect.Top, rect.Height(), monitor.Top, monitor.Bottom), rect.Width(), rect.Height());
    HandleNeeded();
    SetVisible(true);
}

void THintWindow::ReleaseHandle()
{
    SetVisible(false);
    DestroyHandle();
}

void THintWindow::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    params.Style = WS_POPUP | WS_BORDER;
    params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    params.WindowClass.style |= CS_SAVEBITS;
}
