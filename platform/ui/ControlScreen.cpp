#include "platform/ui/ControlScreen.h"

#include "platform/ui/Controls.h"
#include "platform/ui/NonClient.h"

TPoint ClientToScreen(const TControl& control, TPoint point) { return control.ClientToScreen(point); }

TRect ControlScreenBounds(const TControl& control)
{
    // The window's frame lies outside its client area.
    const TPoint client = control.ClientOrigin();
    const TFrameInsets frame = WindowFrame(control);
    return Bounds(client.X - frame.Left, client.Y - frame.Top, control.GetWidth(), control.GetHeight());
}
