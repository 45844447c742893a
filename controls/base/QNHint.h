#pragma once

#include "platform/ui/HintWindow.h"

#include <functional>

// The application's hint window: every hint first goes through the program's text
// hook, and a hint with mark-up codes is measured and drawn by the mark-up engine,
// so hints can be bold, coloured and on several lines.
class TQNHintWindow : public THintWindow {
    KELVO_CLASS(TQNHintWindow, THintWindow)

    explicit TQNHintWindow(TComponent* owner);

    // The caption is the text hook's result for Hint.
    void ActivateHint(const TRect& rect, const String& hint) override;
    // A marked-up hint stays on one line up to half of MaxWidth and wraps beyond
    // it; a plain one is measured as by the platform.
    TRect CalcHintRect(Integer maxWidth, const String& hint, void* data) override;

protected:
    void Paint() override;
};

// CalcHintRect of the framework's hint windows: Hint goes through the text hook;
// a text without mark-up is measured by MeasurePlain, a marked-up one stays on
// one line up to half of MaxWidth on Window's canvas and wraps beyond it.
TRect CalcQNHintRect(THintWindow& window, Integer maxWidth, const String& hint,
                     const std::function<TRect(const String& text)>& measurePlain);
