#pragma once

#include "platform/rtl/Geometry.h"

#include <cstdint>
#include <vector>

// The display configuration: the monitors the window system shows its windows on.
// Headless default: one primary monitor of 1920 x 1080 pixels at 96 DPI whose work
// area is the whole monitor. Tests and a display backend may replace it.
struct TMonitorInfo {
    TRect BoundsRect;
    TRect WorkareaRect;
    bool Primary { false };
    Integer PixelsPerInch { 96 };
};

const std::vector<TMonitorInfo>& DisplayMonitors();
// The index in DisplayMonitors of the monitor that holds Point, the primary one when none does.
std::size_t MonitorIndexAt(TPoint point);
// The bounds of the monitor that holds Point, or of the one nearest to it: what
// a window placed at Point is kept on.
TRect MonitorBoundsNear(TPoint point);
// Replaces the configuration. Exactly one monitor stays primary: the first marked so,
// or the first of all when none is. An empty list raises EInvalidOperation.
void SetDisplayMonitors(std::vector<TMonitorInfo> monitors);
// Back to the headless default.
void ResetDisplayMonitors();

// The monitor functions of the platform. A monitor's handle is its index in
// DisplayMonitors plus 1, valid until the configuration changes; 0 is none.
using HMONITOR = std::intptr_t;
// Where none holds the point or meets the rectangle: none, the primary one, or the nearest.
constexpr Cardinal MONITOR_DEFAULTTONULL = 0;
constexpr Cardinal MONITOR_DEFAULTTOPRIMARY = 1;
constexpr Cardinal MONITOR_DEFAULTTONEAREST = 2;
constexpr Cardinal MONITORINFOF_PRIMARY = 1;
struct MONITORINFO {
    TRect rcMonitor;
    TRect rcWork;
    Cardinal dwFlags { 0 };
};
HMONITOR MonitorFromPoint(TPoint point, Cardinal flags);
// The monitor that has the largest part of Rect; an empty one stands for its
// top-left corner.
HMONITOR MonitorFromRect(const TRect& rect, Cardinal flags);
// False for a handle that names no monitor.
bool GetMonitorInfoW(HMONITOR monitor, MONITORINFO& info);
// The index in DisplayMonitors of the monitor with the largest part of Rect, the
// primary one when none has any; an empty Rect stands for its top-left corner.
std::size_t MonitorIndexOfRect(const TRect& rect);

// The platform's system metrics; an index without a value gives 0. The screen is the
// primary monitor; the virtual screen is the union of all monitors' bounds.
constexpr Integer SM_CXSCREEN = 0;
constexpr Integer SM_CYSCREEN = 1;
// Scroll bars, with the platform's values at 96 DPI: the width of a vertical one's
// arrow buttons and of the thumb of a horizontal one.
constexpr Integer SM_CXVSCROLL = 2;
constexpr Integer SM_CXHTHUMB = 10;
// Window frames, with the platform's values at 96 DPI.
constexpr Integer SM_CYCAPTION = 4;
constexpr Integer SM_CXBORDER = 5;
constexpr Integer SM_CYBORDER = 6;
constexpr Integer SM_CXDLGFRAME = 7;
constexpr Integer SM_CYDLGFRAME = 8;
constexpr Integer SM_CXFRAME = 32;
constexpr Integer SM_CYFRAME = 33;
constexpr Integer SM_CXEDGE = 45;
constexpr Integer SM_CYEDGE = 46;
constexpr Integer SM_CYSMCAPTION = 51;
constexpr Integer SM_XVIRTUALSCREEN = 76;
constexpr Integer SM_YVIRTUALSCREEN = 77;
constexpr Integer SM_CXVIRTUALSCREEN = 78;
constexpr Integer SM_CYVIRTUALSCREEN = 79;
constexpr Integer SM_CMONITORS = 80;
Integer GetSystemMetrics(Integer index);
// Sets SM_CXFRAME, as a display backend (or a test) knows it; negative values raise ERangeError.
void SetFrameWidthMetric(Integer width);
void ResetFrameWidthMetric();
