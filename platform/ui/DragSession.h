#pragma once

#include "platform/rtl/Geometry.h"

class TControl;
class TWinControl;
struct TMessage;

// What the window system tells the drag under way (DragDrop.cpp).

// The dragged control's mouse messages drive the drag; True when the drag took one.
bool DragSessionTakesMessage(TControl& control, TMessage& message);
// A control that goes away cancels its own drag and stops being its target.
void DragControlGone(const TControl& control);
// The window that held the drag's capture lost it: the drag is cancelled.
void DragCaptureLost(const TWinControl& window);
// The dock site under a screen point for Control: the nearest control up from
// the one under the point whose DockSite is set, neither Control nor inside it.
TWinControl* FindDockSite(TPoint pos, const TControl& control);
