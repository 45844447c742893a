#pragma once

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/graphics/Colors.h"

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };

// The canvas's line attributes. A width of 0 or 1 draws one pixel.
class TPen : public TPersistent {
    KELVO_CLASS(TPen, TPersistent)

    TPen() = default;

    void Assign(const TPersistent* source) override;

    TColor GetColor() const { return FColor; }
    void SetColor(TColor value);
    Integer GetWidth() const { return FWidth; }
    // Negative widths become 0.
    void SetWidth(Integer value);
    TPenStyle GetStyle() const { return FStyle; }
    void SetStyle(TPenStyle value);

    TNotifyEvent OnChange;

private:
    void Changed();

    TColor FColor { clBlack };
    Integer FWidth { 1 };
    TPenStyle FStyle { psSolid };
};
