#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/ui/Controls.h"

// A control without a window of its own: its parent's painting runs Paint with
// Canvas on the parent's surface, moved and clipped to the control's bounds.
// Outside Paint the canvas has no surface and draws nothing.
class TGraphicControl : public TControl {
    KELVO_CLASS(TGraphicControl, TControl)
    KELVO_MESSAGE_MAP()

    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    TCanvas& Canvas() { return FCanvas; }

protected:
    // Draws the control; the default draws nothing.
    virtual void Paint() {}

private:
    // The parent's painting: wParam is the device context.
    void WMPaint(TMessage& message);

    TCanvas FCanvas;
};
