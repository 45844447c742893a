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
