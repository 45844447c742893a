#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

class TCanvas;

// The colours of a part in one state: its face, its outline and what is drawn on it.
struct TPartLook {
    TColor Face;
    TColor Border;
    TColor Mark;
};

// The looks of the theme manager's parts, one function per class. Each answers
// False, drawing nothing, for a part or state the class lacks.
bool DrawSpinPart(TCanvas& canvas, Integer part, Integer state, const TRect& rect);
bool DrawButtonPart(TCanvas& canvas, Integer part, Integer state, const TRect& rect);
