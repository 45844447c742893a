#pragma once

#include "platform/rtl/Geometry.h"

// Where the mouse cursor is, in screen coordinates. Headless nothing moves it but
// SetCursorPos; queued messages take it as their point.
bool GetCursorPos(TPoint& point);
bool SetCursorPos(Integer x, Integer y);
