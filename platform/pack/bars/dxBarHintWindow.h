#pragma once

#include "platform/ui/HintWindow.h"

// The window a bar manager shows its items' hints in.
class TdxBarHintWindow : public THintWindow {
    KELVO_CLASS(TdxBarHintWindow, THintWindow)

    explicit TdxBarHintWindow(TComponent* owner) : THintWindow(owner) {}

    // Shows Text with the window's top left at a screen point, sized by
    // CalcHintRect; True when it showed it (an empty text hides the window).
    virtual bool ShowText(const String& text, TPoint at);

    // The width a hint wraps at.
    static constexpr Integer MaxHintWidth = 300;

protected:
    // Through the pack's text output, which hands marked-up hints to the mark-up drawer.
    void DrawHintText(const String& text, TRect& rect) override;
};
