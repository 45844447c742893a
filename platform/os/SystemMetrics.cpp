#include "platform/os/SystemMetrics.h"

#include "platform/rtl/Exceptions.h"

#include <algorithm>

namespace {

std::vector<TMonitorInfo> DefaultMonitors()
{
    const TRect screen = Bounds(0, 0, 1920, 1080);
    return { TMonitorInfo { screen, screen, true, 96 } };
}

std::vector<TMonitorInfo>& Monitors()
{
    static std::vector<TMonitorInfo> monitors = DefaultMonitors();
    return monitors;
}

// Exactly one monitor is primary, as on a real display: the first one marked so,
// or the first of all when none is.
void KeepOnePrimary(std::vector<TMonitorInfo>& monitors)
{
    auto primary = std::find_if(monitors.begin(), monitors.end(), [](const TMonitorInfo& m) { return m.Primary; });
    if (primary == monitors.end())
        primary = monitors.begin();
    for (auto it = monitors.begin(); it != monitors.end(); ++it)
        it->Primary = it == primary;
}

const TMonitorInfo& PrimaryMonitor()
{
    const auto& monitors = Monitors();
    return *std::find_if(monitors.begin(), monitors.end(), [](const TMonitorInfo& m) { return m.Primary; });
}

TRect VirtualScreen()
{
    const auto& monitors = Monitors();
    TRect area = monitors.front().BoundsRect;
    for (const TMonitorInfo& monitor : monitors) {
        area.Left = std::min(area.Left, monitor.BoundsRect.Left);
        area.Top = std::min(area.Top, monitor.BoundsRect.Top);
        area.Right = std::max(area.Right, monitor.BoundsRect.Right);
        area.Bottom = std::max(area.Bottom, monitor.BoundsRect.Bottom);
    }
    return area;
}

constexpr Integer kDefaultFrameWidth = 4;

Integer& FrameWidth()
{
    static Integer width = kDefaultFrameWidth;
    return width;
}

struct TMetric {
    Integer Index;
    Integer (*Value)();
};

constexpr TMetric kMetrics[] = {
    { SM_CXSCREEN, [] { return PrimaryMonitor().BoundsRect.Width(); } },
    { SM_CYSCREEN, [] { return PrimaryMonitor().BoundsRect.Height(); } },
    { SM_XVIRTUALSCREEN, [] { return VirtualScreen().Left; } },
    { SM_YVIRTUALSCREEN, [] { return VirtualScreen().Top; } },
    { SM_CXVIRTUALSCREEN, [] { return VirtualScreen().Width(); } },
    { SM_CYVIRTUALSCREEN, [] { return VirtualScreen().Height(); } },
    { SM_CMONITORS, [] { return static_cast<Integer>(Monitors().size()); } },
    { SM_CXVSCROLL, [] { return 17; } },
    { SM_CXHTHUMB, [] { return 17; } },
    { SM_CYCAPTION, [] { return 19; } },
    { SM_CXBORDER, [] { return 1; } },
    { SM_CYBORDER, [] { return 1; } },
    { SM_CXDLGFRAME, [] { return 3; } },
    { SM_CYDLGFRAME, [] { return 3; } },
    { SM_CXFRAME, [] { return FrameWidth(); } },
    { SM_CYFRAME, [] { return 4; } },
    { SM_CXEDGE, [] { return 2; } },
    { SM_CYEDGE, [] { return 2; } },
    { SM_CYSMCAPTION, [] { return 15; } },
};

} // namespace

const std::vector<TMonitorInfo>& DisplayMonitors() { return Monitors(); }

std::size_t MonitorIndexAt(TPoint point)
{
    const auto& monitors = DisplayMonitors();
    auto found = std::find_if(monitors.begin(), monitors.end(),
        [point](const TMonitorInfo& m) { return m.BoundsRect.Contains(point); });
    if (found == monitors.end())
        found = std::find_if(monitors.begin(), monitors.end(), [](const TMonitorInfo& m) { return m.Primary; });
    return static_cast<std::size_t>(found - monitors.begin());
}

namespace {

Int64 OverlapArea(const TRect& a, const TRect& b)
{
    const Int64 width = std::min(a.Right, b.Right) - std::max(a.Left, b.Left);
    const Int64 height = std::min(a.Bottom, b.Bottom) - std::max(a.Top, b.Top);
    return width > 0 && height > 0 ? width * height : 0;
}

// How far Rect lies from Monitor, by the larger of the gaps on the two axes.
Int64 Distance(const TRect& rect, const TRect& monitor)
{
    const Int64 dx = std::max({ Int64 { monitor.Left } - rect.Right, Int64 { rect.Left } - monitor.Right, Int64 { 0 } });
    const Int64 dy = std::max({ Int64 { monitor.Top } - rect.Bottom, Int64 { rect.Top } - monitor.Bottom, Int64 { 0 } });
    return std::max(dx, dy);
}

// The index of the monitor with the largest part of Rect; -1 for none.
std::ptrdiff_t MostOverlapped(const TRect& rect)
{
    const auto& monitors = Monitors();
    std::ptrdiff_t best = -1;
    Int64 bestArea = 0;
    for (std::size_t i = 0; i < monitors.size(); ++i)
        if (const Int64 area = OverlapArea(rect, monitors[i].BoundsRect); area > bestArea) {
            best = static_cast<std::ptrdiff_t>(i);
            bestArea = area;
        }
    return best;
}

std::size_t PrimaryIndex()
{
    const auto& monitors = Monitors();
    return static_cast<std::size_t>(std::find_if(monitors.begin(), monitors.end(), [](const TMonitorInfo& m) { return m.Primary; }) - monitors.begin());
}

std::size_t NearestIndex(const TRect& rect)
{
    const auto& monitors = Monitors();
    std::size_t nearest = 0;
    for (std::size_t i = 1; i < monitors.size(); ++i)
        if (Distance(rect, monitors[i].BoundsRect) < Distance(rect, monitors[nearest].BoundsRect)) nearest = i;
    return nearest;
}

HMONITOR MonitorHandle(std::size_t index) { return static_cast<HMONITOR>(index) + 1; }

HMONITOR FallbackMonitor(const TRect& rect, Cardinal flags)
{
    if (flags == MONITOR_DEFAULTTOPRIMARY) return MonitorHandle(PrimaryIndex());
    if (flags == MONITOR_DEFAULTTONEAREST) return MonitorHandle(NearestIndex(rect));
    return 0;
}

} // namespace

std::size_t MonitorIndexOfRect(const TRect& rect)
{
    if (rect.IsEmpty()) return MonitorIndexAt(rect.TopLeft());
    const std::ptrdiff_t found = MostOverlapped(rect);
    return found >= 0 ? static_cast<std::size_t>(found) : PrimaryIndex();
}

HMONITOR MonitorFromPoint(TPoint point, Cardinal flags)
{
    const auto& monitors = Monitors();
    for (std::size_t i = 0; i < monitors.size(); ++i)
        if (monitors[i].BoundsRect.Contains(point)) return MonitorHandle(i);
    return FallbackMonitor(Rect(point.X, point.Y, point.X + 1, point.Y + 1), flags);
}

HMONITOR MonitorFromRect(const TRect& rect, Cardinal flags)
{
    // An empty rectangle still names the monitor of its corner.
    if (rect.IsEmpty()) return MonitorFromPoint(rect.TopLeft(), flags);
    const std::ptrdiff_t found = MostOverlapped(rect);
    return found >= 0 ? MonitorHandle(static_cast<std::size_t>(found)) : FallbackMonitor(rect, flags);
}

TRect MonitorBoundsNear(TPoint point)
{
    MONITORINFO info;
    GetMonitorInfoW(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST), info);
    return info.rcMonitor;
}

bool GetMonitorInfoW(HMONITOR monitor, MONITORINFO& info)
{
    const auto& monitors = Monitors();
    if (monitor < 1 || static_cast<std::size_t>(monitor) > monitors.size()) return false;
    const TMonitorInfo& found = monitors[static_cast<std::size_t>(monitor - 1)];
    info = { found.BoundsRect, found.WorkareaRect, found.Primary ? MONITORINFOF_PRIMARY : 0 };
    return true;
}

void SetDisplayMonitors(std::vector<TMonitorInfo> monitors)
{
    // Every caller may take the first monitor as its fallback, so there is always one.
    if (monitors.empty())
        throw EInvalidOperation(u"A display needs at least one monitor");
    KeepOnePrimary(monitors);
    Monitors() = std::move(monitors);
}

void ResetDisplayMonitors() { Monitors() = DefaultMonitors(); }

Integer GetSystemMetrics(Integer index)
{
    for (const TMetric& metric : kMetrics)
        if (metric.Index == index)
            return metric.Value();
    return 0;
}

void SetFrameWidthMetric(Integer width)
{
    if (width < 0)
        throw ERangeError(u"A frame cannot be narrower than 0 pixels");
    FrameWidth() = width;
}

void ResetFrameWidthMetric() { FrameWidth() = kDefaultFrameWidth; }
