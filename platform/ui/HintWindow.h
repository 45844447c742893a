#pragma once

#include "platform/ui/Controls.h"

// The window that shows a control's hint. The application creates it through the
// class info of its HintWindowClass, so descendants change how hints look.
class THintWindow : public TWinControl {
    KELVO_CLASS(THintWindow, TWinControl)

    // Hidden until a hint is activated.
    explicit THintWindow(TComponent* owner);

    // Shows Hint as the window's caption in Rect, moved as little as needed to lie
    // on the monitor it starts on.
    virtual void ActivateHint(const TRect& rect, const String& hint);
    // Takes the hint off the screen: the window is hidden and destroyed.
    virtual void ReleaseHandle();

protected:
    // A top-most tool popup with a border.
    void CreateParams(TCreateParams& params) override;
};
