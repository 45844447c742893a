#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/ui/Controls.h"

// A windowed control that draws itself: WM_PAINT runs Paint with Canvas on the
// control's window surface, its origin at the client area and clipped to the
// update rectangle. Outside Paint the canvas has no surface and draws nothing.
class TCustomControl : public TWinControl {
    KELVO_CLASS(TCustomControl, TWinControl)

    explicit TCustomControl(TComponent* owner);
    ~TCustomControl() override;

    TCanvas& Canvas() { return FCanvas; }

protected:
    // Draws the control; the default draws nothing.
    virtual void Paint() {}
    void PaintWindow(TCanvas& dc) override;

private:
    TCanvas FCanvas;
};
