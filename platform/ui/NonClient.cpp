#include "platform/ui/NonClient.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ControlScreen.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"

namespace {

struct TFrameParts {
    Integer Frame { 0 };
    Integer Caption { 0 };
    Integer Edge { 0 };
};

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

TFrameParts WindowFrameParts(const TControl& control)
{
    const auto* window = As<TWinControl>(&control);
    if (!window || !window->HandleAllocated()) return {};
    return FrameParts(window->WindowParams().Style, window->WindowParams().ExStyle);
}

TFrameInsets InsetsOf(const TFrameParts& parts)
{
    const Integer side = parts.Frame + parts.Edge;
    return { side, side + parts.Caption, side, side };
}

// The caption bar in window coordinates; empty without one.
TRect CaptionRect(const TControl& control, const TFrameParts& parts)
{
    if (parts.Caption == 0) return {};
    return Rect(parts.Frame, parts.Frame, control.GetWidth() - parts.Frame, parts.Frame + parts.Caption);
}

bool IsActiveWindow(const TControl& control)
{
    return Screen && Screen->ActiveForm() == &control;
}

void PaintCaption(const TControl& control, TCanvas& canvas, const TRect& caption)
{
    const bool active = IsActiveWindow(control);
    canvas.Brush().SetColor(active ? clActiveCaption : clInactiveCaption);
    canvas.FillRect(caption);
    canvas.SaveClip();
    canvas.IntersectClipRect(caption);
    canvas.Font().SetStyle({ fsBold });
    canvas.Font().SetColor(active ? clCaptionText : clInactiveCaptionText);
    canvas.Brush().SetStyle(bsClear);
    const Integer textTop = caption.Top + (caption.Height() - canvas.TextHeight(control.GetText())) / 2;
    canvas.TextOut(caption.Left + 3, textTop, control.GetText());
    canvas.RestoreClip();
}

// One-pixel rings from the outside in, each in its colour.
void PaintRings(TCanvas& canvas, TRect rect, std::initializer_list<TColor> colors)
{
    canvas.Brush().SetStyle(bsSolid);
    for (TColor color : colors) {
        canvas.Brush().SetColor(color);
        canvas.FrameRect(rect);
        rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
    }
}

} // namespace

TFrameInsets FrameInsets(Cardinal style, Cardinal exStyle) { return InsetsOf(FrameParts(style, exStyle)); }

TFrameInsets WindowFrame(const TControl& control) { return InsetsOf(WindowFrameParts(control)); }

LRESULT FrameHitTest(const TControl& control, TPoint screenPoint)
{
    const TRect window = ControlScreenBounds(control);
    if (!window.Contains(screenPoint)) return HTNOWHERE;
    const TPoint local { screenPoint.X - window.Left, screenPoint.Y - window.Top };
    const TFrameInsets insets = WindowFrame(control);
    const TRect client = Rect(insets.Left, insets.Top, control.GetWidth() - insets.Right,
        control.GetHeight() - insets.Bottom);
    if (client.Contains(local)) return HTCLIENT;
    if (CaptionRect(control, WindowFrameParts(control)).Contains(local)) return HTCAPTION;
    return HTBORDER;
}

void PaintFrame(const TControl& control, TSurface& surface)
{
    const TFrameParts parts = WindowFrameParts(control);
    TCanvas canvas(&surface);
    const TRect window = Rect(0, 0, surface.Width(), surface.Height());
    if (parts.Frame == 1)
        PaintRings(canvas, window, { clWindowFrame });
    else if (parts.Frame > 1)
        PaintRings(canvas, window, { cl3DDkShadow, clBtnHighlight });
    const Integer inner = parts.Frame > 1 ? 2 : parts.Frame;
    canvas.Brush().SetColor(clBtnFace);
    for (Integer ring = inner; ring < parts.Frame; ++ring)
        canvas.FrameRect(Rect(window.Left + ring, window.Top + ring, window.Right - ring, window.Bottom - ring));
    if (const TRect caption = CaptionRect(control, parts); !caption.IsEmpty()) PaintCaption(control, canvas, caption);
    if (parts.Edge > 0) {
        const Integer outside = parts.Frame;
        const TRect edge = Rect(outside, outside + parts.Caption, window.Right - outside, window.Bottom - outside);
        PaintRings(canvas, edge, { clBtnShadow, cl3DDkShadow });
    }
}
