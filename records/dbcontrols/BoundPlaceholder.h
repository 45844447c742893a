#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

class TCustomQNField;
class TWinControl;

// While a focused entry control is empty, the default its field shows is drawn
// over it with the mark-up drawer, in Control's font and Color, into Rect of its
// window. Nothing is drawn for a blank display text.
void PaintFieldPlaceholder(TWinControl& control, const TCustomQNField& field, TColor color, TRect rect,
    Cardinal flags);
