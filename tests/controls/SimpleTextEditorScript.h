/*
 * Runs a test's action on the simple text editor while its modal loop is waiting: WhileShown
 * starts a 50 ms timer, whose first tick turns it off, takes the active form as the dialog and
 * passes it to the action. Stop frees the timer.
 */
#pragma once

#include "controls/edits/FSimpleTextEditor.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Runs an action on the simple text editor once its modal loop waits.
class TSimpleTextEditorScript {
public:
    void WhileShown(std::function<void(TF_SimpleTextEditor&)> action)
    {
        FTimer = std::make_unique<TTimer>(nullptr);
        FTimer->SetInterval(50);
        FTimer->SetOnTimer([this, action](TObject*) {
            // Disabled first, so the action runs once even if it pumps messages. A failed ASSERT
            // returns only from this lambda.
            FTimer->SetEnabled(false);
            auto* dialog = As<TF_SimpleTextEditor>(Screen->ActiveForm());
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        });
    }

    void Stop() { FTimer.reset(); }

private:
    std::unique_ptr<TTimer> FTimer;
};
