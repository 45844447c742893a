#pragma once

// The drawing calls a canvas records.
enum class TCanvasOperation {
    MoveTo,
    LineTo,
    Polyline,
    Rectangle,
    Ellipse,
    RoundRect,
    Polygon,
    FillRect,
    FrameRect,
    TextOut,
    TextRect,
    Draw,
    SetPixel,
};
