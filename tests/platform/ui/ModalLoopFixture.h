#pragma once

#include "ShownFormFixture.h"

#include "platform/ui/ExtCtrls.h"

#include <functional>
#include <memory>

// Drives a modal loop from inside: actions run on the test clock while it waits.
class ModalLoopFixture : public ShownFormFixture {
protected:
    // Runs Action once, Delay ms of clock after the modal loop started waiting.
    void After(Cardinal delay, std::function<void()> action)
    {
        FTimer = std::make_unique<TTimer>(nullptr);
        FTimer->SetInterval(delay);
        FTimer->SetOnTimer([this, action](TObject*) {
            FTimer->SetEnabled(false);
            action();
        });
    }

    std::unique_ptr<TTimer> FTimer;
};
