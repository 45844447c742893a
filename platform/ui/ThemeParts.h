#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

class TCanvas;

// The looks of the theme manager's parts, one function per class. Each answers
// False, drawing nothing, for a part or state the class lacks.
bool DrawSpinPart(TCanvas& canvas, Integer part, Integer state, const TRect& rect);
bool DrawButtonPart(TCanvas& canvas, Integer part, Integer state, const TRect& rect);
