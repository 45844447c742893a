#pragma once

#include "platform/rtl/Geometry.h"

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
// Replaces the configuration. Exactly one monitor stays primary: the first marked so,
// or the first of all when none is. An empty list raises EInvalidOperation.
void SetDisplayMonitors(std::vector<TMonitorInfo> monitors);
// Back to the headless default.
void ResetDisplayMonitors();

// The platform's system metrics; an index without a value gives 0. The screen is the
// primary monitor; the virtual screen is the union of all monitors' bounds.
constexpr Integer SM_CXSCREEN = 0;
constexpr Integer SM_CYSCREEN = 1;
constexpr Integer SM_XVIRTUALSCREEN = 76;
constexpr Integer SM_YVIRTUALSCREEN = 77;
constexpr Integer SM_CXVIRTUALSCREEN = 78;
constexpr Integer SM_CYVIRTUALSCREEN = 79;
constexpr Integer SM_CMONITORS = 80;
Integer GetSystemMetrics(Integer index);
