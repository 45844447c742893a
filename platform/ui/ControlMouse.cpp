/*
 * Turns raw mouse and wheel messages into a control's click, double-click, press, move, release
 * and wheel events. kMouseMessages maps each mouse message to an action and a button for both
 * handlers. TrackMouseState can rewrite a double-click as a press and keeps csLButtonDown. WMMouse
 * raises the events and handles capture and click detection. CMMouseWheel adds wheel deltas up
 * into notches and passes unhandled ones to the parent.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/ActnList.h"
#include "platform/ui/KeyState.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

enum class TMouseAction { Move, Down, Up, Double };

struct TMouseMessage {
    Cardinal Msg;
    TMouseAction Action;
    TMouseButton Button;
};

// Messages missing from this table, such as the wheel, give nullptr and are ignored by both
// handlers.
constexpr TMouseMessage kMouseMessages[] = {
    { WM_MOUSEMOVE, TMouseAction::Move, mbLeft },
    { WM_LBUTTONDOWN, TMouseAction::Down, mbLeft }, { WM_LBUTTONUP, TMouseAction::Up, mbLeft },
    { WM_LBUTTONDBLCLK, TMouseAction::Double, mbLeft },
    { WM_RBUTTONDOWN, TMouseAction::Down, mbRight }, { WM_RBUTTONUP, TMouseAction::Up, mbRight },
    { WM_RBUTTONDBLCLK, TMouseAction::Double, mbRight },
    { WM_MBUTTONDOWN, TMouseAction::Down, mbMiddle }, { WM_MBUTTONUP, TMouseAction::Up, mbMiddle },
    { WM_MBUTTONDBLCLK, TMouseAction::Double, mbMiddle },
};

const TMouseMessage* FindMouseMessage(Cardinal msg)
{
    auto found = std::ranges::find(kMouseMessages, msg, &TMouseMessage::Msg);
    return found == std::end(kMouseMessages) ? nullptr : &*found;
}

} // namespace

bool TControl::GetMouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool value)
{
    if (value == GetMouseCapture()) return;
    SetCaptureControl(value ? this : nullptr);
}

void TControl::TrackMouseState(TMessage& message)
{
    // Without csDoubleClicks a second press is just another press.
    const TMouseMessage* mouse = FindMouseMessage(message.Msg);
    if (!mouse) return;
    if (mouse->Action == TMouseAction::Double && !FControlStyle.Contains(csDoubleClicks))
        message.Msg -= WM_LBUTTONDBLCLK - WM_LBUTTONDOWN;
    // Only the left button is tracked in csLButtonDown, and a double-click counts as a press;
    // Mouse still holds the action found before the rewrite.
    if (mouse->Button != mbLeft) return;
    if (mouse->Action == TMouseAction::Down || mouse->Action == TMouseAction::Double) FControlState.Include(csLButtonDown);
    if (mouse->Action == TMouseAction::Up) FControlState.Exclude(csLButtonDown);
}

void TControl::WMMouse(TMessage& message)
{
    const TMouseMessage* mouse = FindMouseMessage(message.Msg);
    if (!mouse) return;
    const TPoint point = PointFromLParam(message.LParam);
    TShiftState shift = KeysToShiftState(message.WParam);
    const bool left = mouse->Button == mbLeft;
    switch (mouse->Action) {
    case TMouseAction::Move: MouseMove(shift, point.X, point.Y); return;
    case TMouseAction::Down:
    case TMouseAction::Double:
        // The left press captures the mouse, so its release comes back here.
        if (left && FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
        if (mouse->Action == TMouseAction::Double) {
            shift.Include(ssDouble);
            // DblClick fires before MouseDown, and a double-click never sets csClicked, so its
            // release raises no Click.
            if (left && FControlStyle.Contains(csClickEvents)) DblClick();
        } else if (left && FControlStyle.Contains(csClickEvents)) {
            FControlState.Include(csClicked);
        }
        MouseDown(mouse->Button, shift, point.X, point.Y);
        return;
    case TMouseAction::Up:
        if (left) {
            if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
            // Every left release clears csClicked. Click fires only when a left press on this
            // control set the flag and the release lies inside the client rect, so pressing,
            // dragging out and releasing raises no click.
            const bool clicked = FControlState.Contains(csClicked);
            FControlState.Exclude(csClicked);
            if (clicked && GetClientRect().Contains(point)) Click();
        }
        MouseUp(mouse->Button, shift, point.X, point.Y);
        // After MouseUp, a right release goes on to the context-menu request.
        if (mouse->Button == mbRight) RequestContextMenu(message);
        return;
    }
}

void TControl::CMHitTest(TMessage& message) { message.Result = HTCLIENT; }

void TControl::Click()
{
    // An OnClick handler replaces the action: the action runs only when there is no handler, and
    // never at design time.
    if (OnClick) return OnClick(this);
    if (FAction && !IsDesigning()) FAction->Execute();
}

void TControl::DblClick()
{
    if (OnDblClick) OnDblClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, Integer x, Integer y)
{
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

// --- The wheel: WM_MOUSEWHEEL (wParam: key flags and the signed delta, lParam:
// the cursor on the screen) becomes CM_MOUSEWHEEL, which climbs the parents.

void TControl::WMMouseWheel(TMessage& message)
{
    // The control and then its parents may take the wheel as CM_MOUSEWHEEL; default handling runs
    // only when none did and the result is 0.
    message.Result = Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
    if (message.Result == 0) DefaultHandler(message);
}

void TControl::CMMouseWheel(TMessage& message)
{
    const TShiftState shift = KeysToShiftState(LOWORD(message.WParam));
    // The high word is a signed delta, and the SmallInt cast keeps its sign: 0xFF88 becomes -120.
    const Integer delta = static_cast<SmallInt>(HIWORD(message.WParam));
    message.Result = 0;
    // Taken here gives 1; otherwise the parent's answer comes back, and with no parent the result
    // stays 0.
    if (DoMouseWheel(shift, delta, PointFromLParam(message.LParam)))
        message.Result = 1;
    else if (FParent)
        message.Result = FParent->Perform(CM_MOUSEWHEEL, message.WParam, message.LParam);
}

bool TControl::DoMouseWheel(TShiftState shift, Integer wheelDelta, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheel) OnMouseWheel(this, shift, wheelDelta, mousePos, handled);
    // A handled OnMouseWheel leaves the accumulator untouched.
    if (handled) return true;
    // A fine-grained wheel sends parts of a notch; they count once they add up to one.
    FWheelAccumulator += wheelDelta;
    // The remainder stays in FWheelAccumulator between messages. Deltas of 40, 40 and 40 give 40,
    // 80, then 120, which fires one DoMouseWheelUp and leaves 0. A delta of -250 fires
    // DoMouseWheelDown twice and leaves -10. Only the last notch's result is returned.
    while (std::abs(FWheelAccumulator) >= WHEEL_DELTA) {
        const bool down = FWheelAccumulator < 0;
        FWheelAccumulator += down ? WHEEL_DELTA : -WHEEL_DELTA;
        handled = down ? DoMouseWheelDown(shift, mousePos) : DoMouseWheelUp(shift, mousePos);
    }
    return handled;
}

bool TControl::DoMouseWheelDown(TShiftState shift, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheelDown) OnMouseWheelDown(this, shift, mousePos, handled);
    return handled;
}

bool TControl::DoMouseWheelUp(TShiftState shift, TPoint mousePos)
{
    bool handled = false;
    if (OnMouseWheelUp) OnMouseWheelUp(this, shift, mousePos, handled);
    return handled;
}
