#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/ui/Messages.h"

class TCanvas;
class TControl;
class TWinControl;

// How far the client area lies inside the window on each side.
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
// The frame DefWindowProc gives a window: its styles' frame and, inside it, the
// control's bevels.
TFrameInsets DefaultWindowFrame(const TWinControl& control);

// The non-client area of a control's window, as its last WM_NCCALCSIZE answered;
// none for a control without a window of its own or before its window is made.
TFrameInsets WindowFrame(const TControl& control);
// For the window system: sends WM_NCCALCSIZE with the window's rectangle and keeps
// the client rectangle that comes back (a client rectangle that does not fit in
// the window is cut to it). True when the client rectangle changed.
bool CalculateWindowFrame(HWND handle);

// DefWindowProc's answers.
// WM_NCCALCSIZE: rgrc[0] moved in by DefaultWindowFrame.
void DefaultCalcSize(const TWinControl& control, NCCALCSIZE_PARAMS& params);
// WM_NCHITTEST for a screen point: HTCLIENT in the client area, HTCLOSE,
// HTMAXBUTTON or HTMINBUTTON on an enabled caption button, HTCAPTION on the rest
// of the caption bar, HTBORDER on the styles' frame and the bevels, HTNOWHERE on the
// rest of the non-client area (what the control's own WM_NCCALCSIZE took) and
// outside the window.
LRESULT FrameHitTest(const TControl& control, TPoint screenPoint);
// WM_NCPAINT: draws the frame, the caption bar (its buttons and the window's text
// in the caption font) and the bevels on DC, a canvas on the whole window in window
// coordinates, and fills what else lies outside the client area in the control's
// colour.
void PaintFrame(const TWinControl& control, TCanvas& dc);
