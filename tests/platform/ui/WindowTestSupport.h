#pragma once

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Input.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

// Empties the thread's queue (and a pending quit request) so that no test sees
// another's messages.
inline void DrainMessageQueue()
{
    TMsg msg;
    while (PeekMessage(msg, 0, 0, 0, PM_REMOVE)) {
    }
}

// A key pressed and released as the keyboard delivers it, the messages handled,
// and the modifier keys let go again.
inline void PressKey(Word key, TShiftState shift = {})
{
    InjectKeyDown(key, shift);
    InjectKeyUp(key, shift);
    Application->ProcessMessages();
    SetModifierKeys({});
}

class WindowSystemTest : public ::testing::Test {
protected:
    void SetUp() override { DrainMessageQueue(); }
    void TearDown() override { DrainMessageQueue(); }
};

// A windowed control that logs the messages reaching its WndProc and can react
// to one of them.
class TMessageLog : public TWinControl {
public:
    explicit TMessageLog(TComponent* owner) : TWinControl(owner) {}

    std::vector<Cardinal> Received;
    std::function<void(TMessage&)> OnMessage;

    bool Got(Cardinal msg) const
    {
        for (Cardinal m : Received)
            if (m == msg) return true;
        return false;
    }

protected:
    void WndProc(TMessage& message) override
    {
        Received.push_back(message.Msg);
        if (OnMessage) {
            // A copy: the reaction may free the control.
            const auto reaction = OnMessage;
            reaction(message);
            return;
        }
        TWinControl::WndProc(message);
    }
};

// A logging window that needs no parent: a popup.
class TPopupLog : public TMessageLog {
public:
    explicit TPopupLog(TComponent* owner) : TMessageLog(owner) {}

protected:
    void CreateParams(TCreateParams& params) override
    {
        TWinControl::CreateParams(params);
        params.Style = WS_POPUP;
    }
};

// A hook that is removed again when the test ends, whatever happened.
class THookGuard {
public:
    THookGuard(Integer kind, HOOKPROC proc) : FHook(SetWindowsHookExW(kind, std::move(proc), 0, GetCurrentThreadId())) {}
    ~THookGuard() { UnhookWindowsHookEx(FHook); }
    THookGuard(const THookGuard&) = delete;
    THookGuard& operator=(const THookGuard&) = delete;

    HHOOK Handle() const { return FHook; }

private:
    HHOOK FHook;
};
