#pragma once

#include "platform/rtl/Geometry.h"

class TControl;

// Screen coordinates of a control, from its bounds and its parents' bounds: a
// control without a parent is a top-level window whose Left and Top are screen
// coordinates, and a parent's client area begins at its top-left corner (windows
// have no frames yet). The window system takes these over when it grows.
TPoint ClientToScreen(const TControl& control, TPoint point);
// The control's rectangle on the screen.
TRect ControlScreenBounds(const TControl& control);
