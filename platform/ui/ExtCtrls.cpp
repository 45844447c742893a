#include "platform/ui/ExtCtrls.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Timers.h"

KELVO_DEFINE_CLASS(TTimer, TComponent)

namespace {

constexpr std::uintptr_t kTimerId = 1;

} // namespace

TTimer::TTimer(TComponent* owner) : TComponent(owner)
{
    FWindowHandle = AllocateHWnd([this](TMessage& message) { WndProc(message); });
}

TTimer::~TTimer()
{
    KillTimer(FWindowHandle, kTimerId);
    DeallocateHWnd(FWindowHandle);
}

void TTimer::SetInterval(Cardinal value)
{
    if (value == FInterval) return;
    FInterval = value;
    UpdateTimer();
}

void TTimer::SetEnabled(bool value)
{
    if (value == FEnabled) return;
    FEnabled = value;
    UpdateTimer();
}

void TTimer::SetOnTimer(TNotifyEvent value)
{
    FOnTimer = std::move(value);
    UpdateTimer();
}

void TTimer::UpdateTimer()
{
    KillTimer(FWindowHandle, kTimerId);
    if (FEnabled && FInterval > 0 && FOnTimer) SetTimer(FWindowHandle, kTimerId, FInterval);
}

void TTimer::Timer()
{
    // A copy: the handler may free the timer, and with it FOnTimer.
    const TNotifyEvent handler = FOnTimer;
    if (handler) handler(this);
}

void TTimer::WndProc(TMessage& message)
{
    if (message.Msg == WM_TIMER) {
        // Nothing of the timer is touched after Timer: it may be gone.
        Timer();
        return;
    }
    message.Result = DefWindowProcW(FWindowHandle, message.Msg, message.WParam, message.LParam);
}
