#pragma once

#include "platform/graphics/CanvasOperation.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/FontStyles.h"
#include "platform/graphics/Brush.h"
#include "platform/graphics/Pen.h"
#include "platform/rtl/Geometry.h"

#include <vector>

class TCanvas;

// One drawing call with the canvas state it was made in.
struct TCanvasRecord {
    TCanvasOperation Operation { TCanvasOperation::MoveTo };
    // The shape's or the text's rectangle (TextOut: the text's extent at its point;
    // MoveTo, LineTo, SetPixel: empty).
    TRect Rect;
    // TextOut, TextRect: the text's point; MoveTo, LineTo: the end point;
    // Draw: the top-left; SetPixel: the pixel.
    TPoint Point;
    String Text;
    // Polyline, Polygon.
    std::vector<TPoint> Points;
    String FontName;
    Integer FontSize { 0 };
    TFontStyles FontStyle;
    TColor FontColor { 0 };
    Integer FontOrientation { 0 };
    TColor BrushColor { 0 };
    TBrushStyle BrushStyle { bsSolid };
    TColor PenColor { 0 };
    Integer PenWidth { 1 };
    TPenStyle PenStyle { psSolid };
    // SetPixel: the colour set.
    TColor Color { 0 };
};

// Collects the drawing calls made on a canvas while it is attached. Only one
// recorder is attached to a canvas at a time; a new one replaces the old.
class TCanvasRecorder {
public:
    explicit TCanvasRecorder(TCanvas& canvas);
    ~TCanvasRecorder();
    TCanvasRecorder(const TCanvasRecorder&) = delete;
    TCanvasRecorder& operator=(const TCanvasRecorder&) = delete;

    const std::vector<TCanvasRecord>& Records() const { return FRecords; }
    // The records of one operation, in drawing order.
    std::vector<TCanvasRecord> Of(TCanvasOperation operation) const;
    // The texts of every TextOut and TextRect, concatenated in drawing order.
    String DrawnText() const;
    void Clear() { FRecords.clear(); }

private:
    friend class TCanvas;
    void Add(TCanvasRecord record) { FRecords.push_back(std::move(record)); }
    void Detach() { FCanvas = nullptr; }

    TCanvas* FCanvas;
    std::vector<TCanvasRecord> FRecords;
};
