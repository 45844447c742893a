#pragma once

#include "platform/graphics/Canvas.h"
#include "platform/ui/Controls.h"

// A control without a window of its own: its parent's painting runs Paint with
// Canvas on the parent's surface, moved and clipped to the control's bounds.
class TGraphicControl : public TControl {
    KELVO_CLASS(TGraphicControl, TControl)

    explicit TGraphicControl(TComponent* owner);
    ~TGraphicControl() override;

    TCanvas& Canvas() { return FCanvas; }

protected:
    // Draws the control; the default draws nothing.
    virtual void Paint() {}

private:
    TCanvas FCanvas;
};
