#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/ui/WindowHandles.h"

// Fires OnTimer every Interval ms while it is enabled, through WM_TIMER to a
// window of its own. It runs only with a handler and an Interval above 0; every
// change of the three starts the count again. OnTimer may free the timer.
class TTimer : public TComponent {
    KELVO_CLASS(TTimer, TComponent)

    explicit TTimer(TComponent* owner);
    ~TTimer() override;

    Cardinal GetInterval() const { return FInterval; }
    void SetInterval(Cardinal value);
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool value);
    const TNotifyEvent& GetOnTimer() const { return FOnTimer; }
    void SetOnTimer(TNotifyEvent value);

protected:
    // Fires OnTimer.
    virtual void Timer();

private:
    void UpdateTimer();
    void WndProc(TMessage& message);

    HWND FWindowHandle { 0 };
    Cardinal FInterval { 1000 };
    bool FEnabled { true };
    TNotifyEvent FOnTimer;
};
