/*
 * Works out and draws the non-client area of windowed controls. FrameParts turns window styles
 * into frame, caption and client-edge widths from the system metrics, InsetsOf turns those into
 * per-side insets, and DefaultWindowFrame adds the control's bevels. CalculateWindowFrame asks the
 * window through WM_NCCALCSIZE and stores the answer in the control's FNonClient. WindowFrame
 * reads that answer back, and FrameHitTest and PaintFrame use it to find the client area.
 * Rectangles are in window coordinates, with 0,0 at the window's own top-left corner; FrameHitTest
 * alone takes a screen point.
 */
#include "platform/ui/NonClient.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/DrawEdge.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/CaptionButtons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ControlScreen.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/Screen.h"

#include <algorithm>

namespace {

struct TFrameParts {
    Integer Frame { 0 };
    Integer Caption { 0 };
    Integer Edge { 0 };
};

// The frame width comes from the first of thick frame, dialog frame or border that the styles
// carry, so a thick frame wins over the others. The caption needs every bit of WS_CAPTION, not
// just one of them, and a tool window gets the small caption height.
TFrameParts FrameParts(Cardinal style, Cardinal exStyle)
{
    TFrameParts parts;
    if ((style & WS_THICKFRAME) != 0)
        parts.Frame = GetSystemMetrics(SM_CXFRAME);
    else if ((style & WS_DLGFRAME) != 0 || (exStyle & WS_EX_DLGMODALFRAME) != 0)
        parts.Frame = GetSystemMetrics(SM_CXDLGFRAME);
    else if ((style & WS_BORDER) != 0)
        parts.Frame = GetSystemMetrics(SM_CXBORDER);
    if ((style & WS_CAPTION) == WS_CAPTION)
        parts.Caption = GetSystemMetrics((exStyle & WS_EX_TOOLWINDOW) != 0 ? SM_CYSMCAPTION : SM_CYCAPTION);
    if ((exStyle & WS_EX_CLIENTEDGE) != 0) parts.Edge = GetSystemMetrics(SM_CXEDGE);
    return parts;
}

TFrameParts StyleFrameParts(const TWinControl& control)
{
    return FrameParts(control.WindowParams().Style, control.WindowParams().ExStyle);
}

// Frame and client edge lie on every side, while the caption adds to the top only. For example,
// Frame 3, Edge 2 and Caption 18 give Left 5, Top 23, Right 5 and Bottom 5.
TFrameInsets InsetsOf(const TFrameParts& parts)
{
    const Integer side = parts.Frame + parts.Edge;
    return { side, side + parts.Caption, side, side };
}

TRect Inside(const TRect& rect, const TFrameInsets& insets)
{
    return Rect(rect.Left + insets.Left, rect.Top + insets.Top, rect.Right - insets.Right, rect.Bottom - insets.Bottom);
}

// The origin is the window's own top-left corner, not its position in the parent.
TRect WindowRect(const TControl& control) { return Rect(0, 0, control.GetWidth(), control.GetHeight()); }

// The caption bar in window coordinates; empty without one.
TRect CaptionRect(const TControl& control, const TFrameParts& parts)
{
    if (parts.Caption == 0) return {};
    return Rect(parts.Frame, parts.Frame, control.GetWidth() - parts.Frame, parts.Frame + parts.Caption);
}

bool IsActiveWindow(const TControl& control)
{
    // False when there is no Screen, so captions then paint as inactive.
    return Screen && Screen->ActiveForm() == &control;
}

// The caption bar up to its buttons.
TRect CaptionTextRect(const TWinControl& window, const TRect& caption)
{
    TRect text = caption;
    // Each button cuts the right end back to its left side, so the text stops at the leftmost
    // button whatever order the buttons come in.
    for (const TCaptionButton& button : CaptionButtons(window, caption)) text.Right = std::min(text.Right, button.Rect.Left);
    return text;
}

void PaintCaption(const TWinControl& control, TCanvas& canvas, const TRect& caption)
{
    const bool active = IsActiveWindow(control);
    canvas.Brush().SetColor(active ? clActiveCaption : clInactiveCaption);
    canvas.FillRect(caption);
    PaintCaptionButtons(control, canvas, caption);
    // The clip is saved and restored around the text, so the text cannot run over the buttons and
    // the canvas clip is unchanged afterwards.
    canvas.SaveClip();
    canvas.IntersectClipRect(CaptionTextRect(control, caption));
    canvas.Font().SetStyle({ fsBold });
    canvas.Font().SetColor(active ? clCaptionText : clInactiveCaptionText);
    canvas.Brush().SetStyle(bsClear);
    // Centres the text vertically; the 3-pixel indent keeps it off the caption's left end.
    const Integer textTop = caption.Top + (caption.Height() - canvas.TextHeight(control.GetText())) / 2;
    canvas.TextOut(caption.Left + 3, textTop, control.GetText());
    canvas.RestoreClip();
    // Puts back the solid brush that bsClear replaced for the text.
    canvas.Brush().SetStyle(bsSolid);
}

// One-pixel rings from the outside in, each in its colour.
void PaintRings(TCanvas& canvas, TRect rect, std::initializer_list<TColor> colors)
{
    canvas.Brush().SetStyle(bsSolid);
    for (TColor color : colors) {
        canvas.Brush().SetColor(color);
        canvas.FrameRect(rect);
        // Each ring shrinks the rectangle by one pixel on every side, so the n-th colour lands n-1
        // pixels in.
        rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
    }
}

void PaintStyleFrame(const TWinControl& control, const TFrameParts& parts, TCanvas& canvas)
{
    const TRect window = WindowRect(control);
    // A one-pixel border is a single window-frame ring. A wider frame gets a dark outer ring and a
    // light inner ring, and the loop below fills its remaining rings with the button face.
    if (parts.Frame == 1)
        PaintRings(canvas, window, { clWindowFrame });
    else if (parts.Frame > 1)
        PaintRings(canvas, window, { cl3DDkShadow, clBtnHighlight });
    // This is the number of rings already drawn: 2 for a wide frame, otherwise the frame's own
    // width, so the loop does nothing for a frame of 0 or 1. With Frame 4, rings 0 and 1 are
    // coloured above and rings 2 and 3 get clBtnFace.
    const Integer inner = parts.Frame > 1 ? 2 : parts.Frame;
    canvas.Brush().SetColor(clBtnFace);
    for (Integer ring = inner; ring < parts.Frame; ++ring)
        canvas.FrameRect(Rect(window.Left + ring, window.Top + ring, window.Right - ring, window.Bottom - ring));
    if (const TRect caption = CaptionRect(control, parts); !caption.IsEmpty()) PaintCaption(control, canvas, caption);
    // The client edge sits below the caption and inside the frame. It is drawn as two rings, the
    // shadow outside and the dark shadow inside.
    if (parts.Edge > 0) {
        const Integer outside = parts.Frame;
        const TRect edge = Rect(outside, outside + parts.Caption, window.Right - outside, window.Bottom - outside);
        PaintRings(canvas, edge, { clBtnShadow, cl3DDkShadow });
    }
}

// Each cut maps to its BDR_ bit. A cut that is neither lowered nor raised adds nothing, so two
// such cuts give 0.
Cardinal EdgeOfCuts(TBevelCut inner, TBevelCut outer)
{
    Cardinal edge = 0;
    if (inner == bvLowered) edge |= BDR_SUNKENINNER;
    if (inner == bvRaised) edge |= BDR_RAISEDINNER;
    if (outer == bvLowered) edge |= BDR_SUNKENOUTER;
    if (outer == bvRaised) edge |= BDR_RAISEDOUTER;
    return edge;
}

Cardinal BevelFlags(const TWinControl& control)
{
    // The bevel edge set's bits go in as they are, as the side flags. BF_ADJUST is always added,
    // and the bevel kind and Ctl3D add the soft, flat or mono flag.
    Cardinal flags = static_cast<Cardinal>(control.GetBevelEdges().Bits()) | BF_ADJUST;
    if (control.GetBevelKind() == bkSoft) flags |= BF_SOFT;
    if (control.GetBevelKind() == bkFlat) flags |= BF_FLAT;
    if (!control.GetCtl3D()) flags |= BF_MONO;
    return flags;
}

} // namespace

TFrameInsets FrameInsets(Cardinal style, Cardinal exStyle) { return InsetsOf(FrameParts(style, exStyle)); }

TFrameInsets DefaultWindowFrame(const TWinControl& control)
{
    // Each side that the bevel edge set contains moves in by the full BevelExtent; the other sides
    // keep only the style frame.
    TFrameInsets insets = InsetsOf(StyleFrameParts(control));
    const Integer bevel = control.BevelExtent();
    const TBevelEdges edges = control.GetBevelEdges();
    if (edges.Contains(beLeft)) insets.Left += bevel;
    if (edges.Contains(beTop)) insets.Top += bevel;
    if (edges.Contains(beRight)) insets.Right += bevel;
    if (edges.Contains(beBottom)) insets.Bottom += bevel;
    return insets;
}

TFrameInsets WindowFrame(const TControl& control)
{
    const auto* window = As<TWinControl>(&control);
    // Reads the insets that CalculateWindowFrame stored. A windowed control without a handle, or a
    // control that is not windowed, has zero insets, so all of it counts as client area.
    return window && window->HandleAllocated() ? window->FNonClient : TFrameInsets {};
}

bool CalculateWindowFrame(HWND handle)
{
    // False for a handle that names no control; no insets change then.
    TWinControl* control = FindControl(handle);
    if (!control) return false;
    const TRect window = control->GetBoundsRect();
    NCCALCSIZE_PARAMS params;
    // rgrc[0] and rgrc[1] start as the bounds rectangle in the parent's coordinates. rgrc[2] is
    // the old client rectangle, rebuilt from the insets kept from the last call.
    params.rgrc[0] = window;
    params.rgrc[1] = window;
    params.rgrc[2] = Inside(window, control->FNonClient);
    SendMessage(handle, WM_NCCALCSIZE, 1, reinterpret_cast<LPARAM>(&params));
    // The handler may have destroyed the window.
    if (FindControl(handle) != control) return false;
    // The answer is clamped into the window, with right kept at or beyond left and bottom at or
    // below top, so insets never go negative. For example, window 10,10,110,60 and an answer of
    // 5,12,200,50 give insets Left 0, Top 2, Right 0 and Bottom 10.
    const TRect& client = params.rgrc[0];
    const Integer left = std::clamp(client.Left, window.Left, window.Right);
    const Integer top = std::clamp(client.Top, window.Top, window.Bottom);
    const Integer right = std::clamp(client.Right, left, window.Right);
    const Integer bottom = std::clamp(client.Bottom, top, window.Bottom);
    const TFrameInsets insets { left - window.Left, top - window.Top, window.Right - right, window.Bottom - bottom };
    // Only the insets are compared, so a move or resize that keeps the frame's widths reports no
    // change.
    const bool changed = insets != control->FNonClient;
    control->FNonClient = insets;
    return changed;
}

void DefaultCalcSize(const TWinControl& control, NCCALCSIZE_PARAMS& params)
{
    // Only rgrc[0] changes; the other two rectangles stay as they came.
    params.rgrc[0] = Inside(params.rgrc[0], DefaultWindowFrame(control));
}

LRESULT FrameHitTest(const TControl& control, TPoint screenPoint)
{
    // The point is tested against the control's screen bounds first, then made relative to the
    // window's corner, so every later test uses window coordinates.
    const TRect window = ControlScreenBounds(control);
    if (!window.Contains(screenPoint)) return HTNOWHERE;
    const TPoint local { screenPoint.X - window.Left, screenPoint.Y - window.Top };
    const TRect whole = WindowRect(control);
    // The client area here is what the last WM_NCCALCSIZE kept, so room that the control took for
    // itself answers HTNOWHERE rather than HTCLIENT.
    if (Inside(whole, WindowFrame(control)).Contains(local)) return HTCLIENT;
    const auto* windowed = As<TWinControl>(&control);
    if (!windowed) return HTNOWHERE;
    // The caption is tested before the border. A disabled caption button answers HTCAPTION, like
    // the bar around it.
    if (const TRect caption = CaptionRect(control, StyleFrameParts(*windowed)); caption.Contains(local)) {
        for (const TCaptionButton& button : CaptionButtons(*windowed, caption))
            if (button.Enabled && button.Rect.Contains(local)) return button.HitTest;
        return HTCAPTION;
    }
    // Beyond the default frame (styles plus bevels) lies the border. Between that frame and the
    // client area lies the room that the control's own WM_NCCALCSIZE took.
    if (!Inside(whole, DefaultWindowFrame(*windowed)).Contains(local)) return HTBORDER;
    return HTNOWHERE;
}

void PaintFrame(const TWinControl& control, TCanvas& dc)
{
    const TFrameParts parts = StyleFrameParts(control);
    PaintStyleFrame(control, parts, dc);
    // This is the rectangle inside the style frame and caption, where the bevels are drawn.
    TRect inside = Inside(WindowRect(control), InsetsOf(parts));
    if (control.GetBevelKind() != bkNone)
        DrawEdge(dc, inside, EdgeOfCuts(control.GetBevelInner(), control.GetBevelOuter()), BevelFlags(control));
    // The bevels' room that the rings leave, and what the control's own frame took.
    TRect client;
    IntersectRect(client, Inside(WindowRect(control), WindowFrame(control)), inside);
    // There is nothing to fill when the client area takes all of that rectangle or the rectangle
    // is empty.
    if (inside == client || inside.IsEmpty()) return;
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(control.GetColor());
    FillRing(dc, inside, client);
}
