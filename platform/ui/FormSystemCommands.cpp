#include "platform/ui/Forms.h"

#include "platform/os/SystemMetrics.h"
#include "platform/ui/Painting.h"

namespace {

TRect WorkAreaAround(const TRect& bounds)
{
    MONITORINFO info;
    if (!GetMonitorInfoW(MonitorFromRect(bounds, MONITOR_DEFAULTTONEAREST), info)) return bounds;
    return info.rcWork;
}

} // namespace

void TCustomForm::SetWindowState(TWindowState value)
{
    if (value == FWindowState) return;
    const TWindowState before = FWindowState;
    FWindowState = value;
    if (!GetVisible() || GetParent()) return;
    if (value == wsMaximized) {
        if (before == wsNormal) FNormalBounds = GetBoundsRect();
        SetBoundsRect(WorkAreaAround(GetBoundsRect()));
    } else if (value == wsNormal && before == wsMaximized && !FNormalBounds.IsEmpty()) {
        SetBoundsRect(FNormalBounds);
    }
    // The caption's maximise button turns into the restore button and back.
    if (HandleAllocated()) InvalidateFrame(GetHandle());
}

void TCustomForm::SetBorderIcons(TBorderIcons value)
{
    if (value == FBorderIcons) return;
    FBorderIcons = value;
    if (HandleAllocated()) RecreateWnd();
}

void TCustomForm::WMClose(TMessage&) { Close(); }

void TCustomForm::WMSysCommand(TMessage& message)
{
    switch (message.WParam & 0xFFF0) {
    case SC_CLOSE: Close(); break;
    case SC_MAXIMIZE: SetWindowState(wsMaximized); break;
    case SC_MINIMIZE: SetWindowState(wsMinimized); break;
    case SC_RESTORE: SetWindowState(wsNormal); break;
    default: DefaultHandler(message); break;
    }
}
