#pragma once

#include "platform/ui/GraphicControl.h"

enum TBevelStyle { bsLowered, bsRaised };
enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };

// A sunken or raised box, frame or line. A spacer shows only while designing,
// as a dotted outline drawn in XOR.
class TBevel : public TGraphicControl {
    KELVO_CLASS(TBevel, TGraphicControl)

    explicit TBevel(TComponent* owner);
    ~TBevel() override;

    TBevelShape GetShape() const { return FShape; }
    void SetShape(TBevelShape value);
    TBevelStyle GetStyle() const { return FStyle; }
    void SetStyle(TBevelStyle value);

protected:
    void Paint() override;

private:
    TBevelShape FShape { bsBox };
    TBevelStyle FStyle { bsLowered };
};

// The platform bevel's drawing of Shape and Style in a Width x Height area of
// Canvas, for controls that paint as a bevel does.
void PaintBevelShape(TCanvas& canvas, Integer width, Integer height, TBevelShape shape, TBevelStyle style,
                     bool designing);
