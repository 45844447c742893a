#include "platform/ui/HintWindow.h"

#include "platform/os/SystemMetrics.h"

#include <algorithm>

KELVO_DEFINE_CLASS(THintWindow, TCustomControl)

const TMessageMap& THintWindow::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), { On<&THintWindow::WMNCHitTest>(WM_NCHITTEST) } };
    return map;
}

namespace {

// Shifts one axis into [low, high); a span longer than the range keeps its start on low.
Integer ShiftInto(Integer start, Integer length, Integer low, Integer high)
{
    if (start + length > high) start = high - length;
    return std::max(start, low);
}

bool InRange(Cardinal msg, Cardinal first, Cardinal last) { return msg >= first && msg <= last; }

} // namespace

THintWindow::THintWindow(TComponent* owner) : TCustomControl(owner)
{
    SetVisible(false);
    SetColor(clInfoBk);
    Canvas().Font().SetColor(clInfoText);
    Canvas().Brush().SetStyle(bsClear);
}

void THintWindow::ActivateHint(const TRect& rect, const String& hint)
{
    // A hint already showing keeps its pixels unless told: its new text would not show.
    if (hint != GetCaption()) Invalidate();
    SetCaption(hint);
    // The nearest monitor, also for a corner just below one: never a jump to the primary one.
    const TRect monitor = MonitorBoundsNear(rect.TopLeft());
    SetBounds(ShiftInto(rect.Left, rect.Width(), monitor.Left, monitor.Right),
        ShiftInto(rect.Top, rect.Height(), monitor.Top, monitor.Bottom), rect.Width(), rect.Height());
    HandleNeeded();
    SetVisible(true);
}

TRect THintWindow::CalcHintRect(Integer maxWidth, const String& hint, void*)
{
    TRect result = Rect(0, 0, maxWidth, 0);
    DrawTextW(Canvas(), hint.c_str(), -1, result, DT_CALCRECT | HintTextFlags);
    result.Right += HintExtraWidth;
    result.Bottom += HintExtraHeight;
    return result;
}

bool THintWindow::IsHintMsg(const TMsg& msg) const
{
    const Cardinal m = msg.message;
    return InRange(m, WM_KEYFIRST, WM_KEYLAST) || m == CM_ACTIVATE || m == CM_DEACTIVATE || m == WM_COMMAND ||
        InRange(m, WM_MOUSEMOVE + 1, WM_MOUSELAST) || m == WM_NCMOUSEMOVE;
}

void THintWindow::ReleaseHandle()
{
    SetVisible(false);
    DestroyHandle();
}

void THintWindow::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    params.Style = WS_POPUP | WS_BORDER;
    params.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
    params.WindowClass.style |= CS_SAVEBITS;
}

void THintWindow::Paint()
{
    TRect r = GetClientRect();
    r.Left += HintTextInset;
    r.Top += HintTextInset;
    Canvas().Font().SetColor(clInfoText);
    DrawHintText(GetCaption(), r);
}

void THintWindow::DrawHintText(const String& text, TRect& rect)
{
    DrawTextW(Canvas(), text.c_str(), -1, rect, HintTextFlags);
}
