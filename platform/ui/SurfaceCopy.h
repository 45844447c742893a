#pragma once

#include "platform/rtl/Geometry.h"

class TSurface;

// Copies the part Area of Source so that its top-left lands at Target on Dest;
// whatever falls outside either surface is left out.
void CopySurfaceRect(const TSurface& source, const TRect& area, TSurface& dest, TPoint target);
