#include "platform/ui/CustomControl.h"

#include "platform/ui/Painting.h"

KELVO_DEFINE_CLASS(TCustomControl, TWinControl)

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {}

TCustomControl::~TCustomControl() = default;

void TCustomControl::PaintWindow(TCanvas& dc)
{
    TCanvasBinding binding(FCanvas, dc);
    Paint();
}
