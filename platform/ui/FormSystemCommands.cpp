#include "platform/ui/Forms.h"

#include "platform/os/SystemMetrics.h"
#include "platform/ui/Painting.h"
#include "platform/ui/Screen.h"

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
    if (value == wsMinimized) FStateBeforeMinimized = before;
    if (!GetVisible() || GetParent()) return;
    // Off the screen, the form hands the activation and the keyboard to the form
    // below, and takes them back when it returns.
    if (value == wsMinimized) {
        if (Screen) Screen->FormHidden(this);
        PassFocusOnWhenHidden();
    } else if (before == wsMinimized) {
        if (Screen) Screen->FormActivated(this);
        SetWindowFocus();
    }
    if (value == wsMaximized) {
        FillWorkArea();
    } else if (value == wsNormal && before == wsMaximized && !FNormalBounds.IsEmpty()) {
        SetBoundsRect(FNormalBounds);
    }
    // The caption's maximise button turns into the restore button and back.
    if (HandleAllocated()) InvalidateFrame(GetHandle());
}

void TCustomForm::FillWorkArea()
{
    const TRect area = WorkAreaAround(GetBoundsRect());
    // Maximised already: the bounds to go back to stay.
    if (GetBoundsRect() == area) return;
    FNormalBounds = GetBoundsRect();
    SetBoundsRect(area);
}

bool IsIconic(HWND handle)
{
    const auto* form = As<TCustomForm>(FindControl(handle));
    return form && !form->GetParent() && form->GetVisible() && form->FWindowState == wsMinimized;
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
    case SC_RESTORE: SetWindowState(FWindowState == wsMinimized ? FStateBeforeMinimized : wsNormal); break;
    default: DefaultHandler(message); break;
    }
}
