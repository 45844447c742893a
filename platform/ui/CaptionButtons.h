#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/ui/Messages.h"

#include <vector>

class TCanvas;
class TWinControl;

// The buttons at the right end of a window's caption bar, as its styles give
// them: close with WS_SYSMENU; maximise (restore while the form is maximised)
// and minimise with WS_MAXIMIZEBOX or WS_MINIMIZEBOX, the one whose style is
// missing shown disabled.
struct TCaptionButton {
    // HTCLOSE, HTMAXBUTTON or HTMINBUTTON.
    LRESULT HitTest { HTNOWHERE };
    // In window coordinates.
    TRect Rect;
    bool Enabled { true };
};

// Caption is the caption bar in window coordinates. Right to left: close, maximise, minimise.
std::vector<TCaptionButton> CaptionButtons(const TWinControl& window, const TRect& caption);
void PaintCaptionButtons(const TWinControl& window, TCanvas& canvas, const TRect& caption);

// DefWindowProcW's part: a left press and release on the same enabled caption
// button sends the window WM_SYSCOMMAND with SC_CLOSE, SC_MAXIMIZE or SC_RESTORE,
// or SC_MINIMIZE. True when it took the message.
bool DefaultCaptionButtonMessage(HWND handle, Cardinal msg, WPARAM wParam, LRESULT& result);
// For the message loop: the mouse moved or was let go over a client area, of any
// window. A held caption button is then off, and let go, not held any more.
void CaptionButtonsSeeClientMouse(Cardinal msg);
