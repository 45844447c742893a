#include "platform/ui/Controls.h"

#include "platform/ui/DragSession.h"
#include "platform/ui/Focus.h"

#include <algorithm>
#include <iterator>

namespace {

// The mouse messages a window hands on to its windowless children.
constexpr Cardinal kForwardedMouseMessages[] = {
    WM_MOUSEMOVE,
    WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK,
    WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK,
    WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK,
};

bool IsForwardedMouseMessage(Cardinal msg) { return std::ranges::find(kForwardedMouseMessages, msg) != std::end(kForwardedMouseMessages); }

// The windowless control that holds its parent's capture.
TControl*& CaptureControlSlot()
{
    static TControl* control = nullptr;
    return control;
}

} // namespace

TControl* GetCaptureControl()
{
    TControl* result = FindControl(GetCapture());
    TControl* windowless = CaptureControlSlot();
    if (result && windowless && windowless->GetParent() == result) return windowless;
    return result;
}

void SetCaptureControl(TControl* control)
{
    CaptureControlSlot() = nullptr;
    // A windowless control captures through its parent's window.
    auto* window = As<TWinControl>(control);
    if (control && !window) {
        window = control->GetParent();
        if (window) CaptureControlSlot() = control;
    }
    if (window)
        SetCapture(window->GetHandle());
    else
        ReleaseCapture();
}

void ForgetCaptureControl(const TControl* control)
{
    if (CaptureControlSlot() != control) return;
    // Its parent's window may already be gone along with it.
    CaptureControlSlot() = nullptr;
    if (TWinControl* parent = control->GetParent(); parent && parent->HandleAllocated() && GetCapture() == parent->GetHandle())
        ReleaseCapture();
}

TControl* TWinControl::ControlAtPos(TPoint pos, bool allowDisabled, bool allowWinControls) const
{
    for (auto child = FControls.rbegin(); child != FControls.rend(); ++child) {
        TControl* control = *child;
        if (!allowWinControls && As<TWinControl>(control)) continue;
        if (!control->GetVisible() || (!allowDisabled && !control->GetEnabled())) continue;
        if (!control->GetBoundsRect().Contains(pos)) continue;
        const TPoint local { pos.X - control->GetLeft(), pos.Y - control->GetTop() };
        if (control->Perform(CM_HITTEST, 0, MAKELPARAM(local.X, local.Y)) != 0) return control;
    }
    return nullptr;
}

void TWinControl::WndProc(TMessage& message)
{
    if (IsForwardedMouseMessage(message.Msg) && ForwardMouseToChild(message)) return;
    inherited::WndProc(message);
}

bool TWinControl::ForwardMouseToChild(TMessage& message)
{
    TControl* child = nullptr;
    if (HandleAllocated() && GetCapture() == FHandle) {
        // The capture is this window's own, or held for a windowless child.
        child = GetCaptureControl();
        if (child == this) child = nullptr;
    } else {
        child = ControlAtPos(PointFromLParam(message.LParam), false);
    }
    if (!child || child->GetParent() != this) return false;
    const TPoint point = PointFromLParam(message.LParam);
    message.Result = child->Perform(message.Msg, message.WParam, MAKELPARAM(point.X - child->GetLeft(), point.Y - child->GetTop()));
    return true;
}

void TWinControl::WMCaptureChanged(TMessage& message)
{
    // The window lost the capture, and with it the windowless child it held it for.
    if (TControl* windowless = CaptureControlSlot(); windowless && windowless->GetParent() == this) CaptureControlSlot() = nullptr;
    DragCaptureLost(*this);
    DefaultHandler(message);
}
