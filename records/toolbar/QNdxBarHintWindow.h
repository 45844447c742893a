#pragma once

#include "platform/pack/bars/dxBarHintWindow.h"

// The hint window of every bar manager: hints go through the program's text
// hook, lose their link mark-up and are measured as the application's hint
// window measures them.
class TQNdxBarHintWindow : public TdxBarHintWindow {
    KELVO_CLASS(TQNdxBarHintWindow, TdxBarHintWindow)

    explicit TQNdxBarHintWindow(TComponent* owner) : TdxBarHintWindow(owner) {}

    TRect CalcHintRect(Integer maxWidth, const String& hint, void* data) override;
    // Shows the hook's result for Text without its link mark-up; always True.
    bool ShowText(const String& text, TPoint at) override;

protected:
    void Paint() override;
};
