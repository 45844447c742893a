#include "platform/ui/ControlScreen.h"

#include "platform/ui/Controls.h"

TPoint ClientToScreen(const TControl& control, TPoint point) { return control.ClientToScreen(point); }

TRect ControlScreenBounds(const TControl& control)
{
    const TPoint origin = control.ClientOrigin();
    return Bounds(origin.X, origin.Y, control.GetWidth(), control.GetHeight());
}
