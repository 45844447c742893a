#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/ui/Messages.h"

class TControl;
class TSurface;

// How far the client area lies inside the window on each side: the frame, the
// caption bar (in Top) and the client edge.
struct TFrameInsets {
    Integer Left { 0 };
    Integer Top { 0 };
    Integer Right { 0 };
    Integer Bottom { 0 };

    bool IsEmpty() const { return Left == 0 && Top == 0 && Right == 0 && Bottom == 0; }
    friend bool operator==(const TFrameInsets&, const TFrameInsets&) = default;
};

// The frame that window styles give: WS_BORDER, WS_DLGFRAME (which WS_CAPTION
// includes) or WS_THICKFRAME, the caption bar of WS_CAPTION and WS_EX_CLIENTEDGE,
// sized by the system metrics.
TFrameInsets FrameInsets(Cardinal style, Cardinal exStyle);
// The frame of a control's window; none for a control without a window of its
// own or before its window is made.
TFrameInsets WindowFrame(const TControl& control);

// WM_NCHITTEST's answer for a screen point: HTCLIENT in the client area,
// HTCAPTION on the caption bar, HTBORDER on the rest of the frame, HTNOWHERE
// outside the window.
LRESULT FrameHitTest(const TControl& control, TPoint screenPoint);

// Draws the frame and the caption bar (the window's text in the caption font)
// onto Surface, which has the window's size; the client area is left alone.
void PaintFrame(const TControl& control, TSurface& surface);
