#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/ui/Controls.h"

// A windowed control that draws itself: WM_PAINT runs Paint with Canvas on the
// control's window surface.
class TCustomControl : public TWinControl {
    KELVO_CLASS(TCustomControl, TWinControl)

    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;

    TCanvas& Canvas() { return FCanvas; }

protected:
    // Draws the control; the default draws nothing.
    virtual void Paint() {}

private:
    TCanvas FCanvas;
};
