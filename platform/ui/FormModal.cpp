#include "platform/ui/Forms.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "platform/ui/DisplayBackend.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenCursorScope.h"
#include "platform/ui/Timers.h"

#include <algorithm>
#include <vector>

namespace {

// Headless nothing arrives while the queue is empty but timers: the clock moves
// on in steps of the shortest timer interval, so each timer fires at its own
// moment, and gives up after a minute of clock without a result.
constexpr Cardinal kClockStep = USER_TIMER_MINIMUM;
constexpr Cardinal kLongestWait = 60'000;

bool StillExists(const TCustomForm* form)
{
    if (!Screen) return false;
    for (Integer i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i) == form) return true;
    return false;
}

// The forms a modal form disables while it shows, enabled again when it ends;
// those freed meanwhile are left out.
class TDisabledForms {
public:
    explicit TDisabledForms(const TCustomForm* modal)
    {
        if (!Screen) return;
        for (Integer i = 0; i < Screen->FormCount(); ++i) {
            TCustomForm* form = Screen->Forms(i);
            if (form == modal || !form->GetVisible() || !form->GetEnabled()) continue;
            form->SetEnabled(false);
            FForms.push_back(form);
        }
    }
    ~TDisabledForms()
    {
        for (TCustomForm* form : FForms)
            if (StillExists(form)) form->SetEnabled(true);
    }
    TDisabledForms(const TDisabledForms&) = delete;
    TDisabledForms& operator=(const TDisabledForms&) = delete;

private:
    std::vector<TCustomForm*> FForms;
};

void HandleOneMessage()
{
    if (Application) {
        Application->HandleMessage();
        return;
    }
    TMsg msg;
    if (PeekMessage(msg, 0, 0, 0, PM_REMOVE)) HandleQueuedMessage(msg);
}

bool MessageWaiting()
{
    TMsg msg;
    return PeekMessage(msg, 0, 0, 0, PM_NOREMOVE);
}

} // namespace

TModalResult TCustomForm::ShowModal()
{
    if (GetVisible() || !GetEnabled() || FModal)
        throw EInvalidOperation(u"Cannot make a visible window modal");
    // A drag or press in another window ends here.
    ReleaseCapture();
    // Screen's cursor is the arrow while the modal form shows, and comes back after.
    TScreenCursorScope arrow(crDefault);
    FModal = true;
    // The frame's state lives outside the form, which a handler may free.
    const TCustomForm* self = this;
    Cardinal waited = 0;
    try {
        Show();
        // As on the platform, a result set while the form was being shown does not count.
        FModalResult = mrNone;
        TDisabledForms disabled(this);
        while (FModalResult == mrNone) {
            if (MessageWaiting()) {
                HandleOneMessage();
                waited = 0;
            } else if (DisplayBackend().Interactive()) {
                // A display brings input and moves the clock with real time.
                DisplayIdle();
            } else if (waited >= kLongestWait) {
                throw EInvalidOperation(u"modal loop would wait forever");
            } else {
                AdvanceClock(kClockStep);
                waited += kClockStep;
            }
            if (!StillExists(self)) return mrCancel;
            if (Application && Application->Terminated())
                FModalResult = mrCancel;
            else if (FModalResult != mrNone)
                CloseModal();
            // Hidden or released by a handler: nothing can end the loop any more.
            if (FModalResult == mrNone && !GetVisible()) FModalResult = mrCancel;
        }
    } catch (...) {
        if (StillExists(self)) {
            FModal = false;
            Hide();
        }
        throw;
    }
    FModal = false;
    Hide();
    return FModalResult;
}

void TCustomForm::CloseModal()
{
    TCloseAction action = caNone;
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (action == caNone)
        FModalResult = mrNone;
    else if (action == caFree)
        Release();
}
