#include "platform/ui/ControlScreen.h"

#include "platform/ui/Controls.h"

namespace {

// Where the control's client area begins on the screen.
TPoint ClientOrigin(const TControl& control)
{
    TPoint origin;
    for (const TControl* c = &control; c; c = c->GetParent()) {
        origin.X += c->GetLeft();
        origin.Y += c->GetTop();
    }
    return origin;
}

} // namespace

TPoint ClientToScreen(const TControl& control, TPoint point)
{
    const TPoint origin = ClientOrigin(control);
    return { point.X + origin.X, point.Y + origin.Y };
}

TRect ControlScreenBounds(const TControl& control)
{
    const TPoint origin = ClientOrigin(control);
    return Bounds(origin.X, origin.Y, control.GetWidth(), control.GetHeight());
}
