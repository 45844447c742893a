#pragma once

#include "platform/rtl/Geometry.h"

class TControl;

// Screen coordinates of a control, for callers that hold a control by reference;
// TControl::ClientToScreen does the work.
TPoint ClientToScreen(const TControl& control, TPoint point);
// The control's rectangle on the screen.
TRect ControlScreenBounds(const TControl& control);
