#pragma once

#include "platform/graphics/Canvas.h"

// Gives a canvas back its pen, brush and font colours and its brush style when
// it goes out of scope, so a drawing routine can set them freely.
class TCanvasToolsKeeper {
public:
    explicit TCanvasToolsKeeper(TCanvas& canvas)
        : FCanvas(canvas), FPenColor(canvas.Pen().GetColor()), FBrushColor(canvas.Brush().GetColor()),
          FFontColor(canvas.Font().GetColor()), FBrushStyle(canvas.Brush().GetStyle())
    {
    }
    ~TCanvasToolsKeeper()
    {
        FCanvas.Pen().SetColor(FPenColor);
        FCanvas.Brush().SetColor(FBrushColor);
        FCanvas.Brush().SetStyle(FBrushStyle);
        FCanvas.Font().SetColor(FFontColor);
    }
    TCanvasToolsKeeper(const TCanvasToolsKeeper&) = delete;
    TCanvasToolsKeeper& operator=(const TCanvasToolsKeeper&) = delete;

private:
    TCanvas& FCanvas;
    TColor FPenColor;
    TColor FBrushColor;
    TColor FFontColor;
    TBrushStyle FBrushStyle;
};
