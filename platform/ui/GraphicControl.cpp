/*
 * Routes a parent's WM_PAINT to a windowless control's Paint, binding the control's canvas to the
 * canvas passed in wParam for that call.
 */
#include "platform/ui/GraphicControl.h"

#include "platform/ui/Painting.h"

KELVO_DEFINE_CLASS(TGraphicControl, TControl)

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {}

TGraphicControl::~TGraphicControl() = default;

const TMessageMap& TGraphicControl::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TGraphicControl::WMPaint>(WM_PAINT),
    } };
    return map;
}

void TGraphicControl::WMPaint(TMessage& message)
{
    // A zero wParam carries no canvas, so nothing is painted.
    if (message.WParam == 0) return;
    TCanvasBinding binding(FCanvas, *reinterpret_cast<const TCanvas*>(message.WParam));
    Paint();
}
