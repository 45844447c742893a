/*
 * Keeps the state that all pull-down buttons share in one function-local static, created on first
 * use. It holds a timer that StartPullDownTimer makes only when needed and StopPullDownTimer
 * frees, the control the timer's tick is bound to, and the current control. ForgetPullDownControl
 * clears both references to a control that is going away, so neither a tick nor a later lookup
 * reaches it.
 */
#include "records/toolbar/PullDownBarState.h"

#include "platform/ui/ExtCtrls.h"
#include "records/toolbar/dxPullDownBarButton.h"
#include "tools/startup/ToolsUnit.h"

#include <memory>

namespace {

struct TPullDownBarState {
    std::unique_ptr<TTimer> Timer;
    // The control the timer's tick belongs to.
    const TdxPullDownBarButtonControl* Ticking { nullptr };
    TdxPullDownBarButtonControl* Current { nullptr };
};

TPullDownBarState& State()
{
    static TPullDownBarState state;
    return state;
}

} // namespace

void StartPullDownTimer(TdxPullDownBarButtonControl& control)
{
    TPullDownBarState& state = State();
    if (!state.Timer) {
        state.Timer = std::make_unique<TTimer>(nullptr);
        state.Timer->SetInterval(static_cast<Cardinal>(PullDownDelay));
    }
    // Recorded so that ForgetPullDownControl can tell whether the tick is bound to the control
    // being destroyed.
    state.Ticking = &control;
    state.Timer->SetOnTimer([&control](TObject*) { control.PullDownTimerTick(); });
    state.Timer->SetEnabled(true);
}

void StopPullDownTimer()
{
    TPullDownBarState& state = State();
    state.Ticking = nullptr;
    // Freed last: the tick that stops it may be running inside it.
    state.Timer.reset();
}

TTimer* PullDownTimer() { return State().Timer.get(); }

TdxPullDownBarButtonControl* CurrentPullDownControl() { return State().Current; }

void SetCurrentPullDownControl(TdxPullDownBarButtonControl* control) { State().Current = control; }

void ForgetPullDownControl(const TdxPullDownBarButtonControl& control)
{
    TPullDownBarState& state = State();
    if (state.Current == &control) state.Current = nullptr;
    if (state.Ticking == &control) StopPullDownTimer();
}
