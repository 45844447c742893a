#pragma once

#include "platform/graphics/DrawText.h"
#include "platform/ui/CustomControl.h"

// The window that shows a control's hint. The application creates it through the
// class info of its HintWindowClass, so descendants change how hints look.
class THintWindow : public TCustomControl {
    KELVO_CLASS(THintWindow, TCustomControl)
    KELVO_MESSAGE_MAP()

    // Hidden until a hint is activated; the hint text's font, on the info colour.
    explicit THintWindow(TComponent* owner);

    // Shows Hint as the window's caption in Rect, moved as little as needed to lie
    // on the monitor it starts on.
    virtual void ActivateHint(const TRect& rect, const String& hint);
    // The window rectangle at (0, 0) that shows Hint wrapped at MaxWidth.
    virtual TRect CalcHintRect(Integer maxWidth, const String& hint, void* data);
    // Messages that take a showing hint away: keys, mouse buttons, commands.
    virtual bool IsHintMsg(const TMsg& msg) const;
    // Takes the hint off the screen: the window is hidden and destroyed.
    virtual void ReleaseHandle();

    // What the border and the text's inset add to the text's extent.
    static constexpr Integer HintExtraWidth = 6;
    static constexpr Integer HintExtraHeight = 2;

protected:
    // A top-most tool popup with a border.
    void CreateParams(TCreateParams& params) override;
    // The caption, wrapped, inside the border.
    void Paint() override;
    // Paint's drawing of the caption into Rect with HintTextFlags.
    virtual void DrawHintText(const String& text, TRect& rect);

    // The flags the caption is measured and drawn with.
    static constexpr Cardinal HintTextFlags = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
    static constexpr Integer HintTextInset = 2;

private:
    // The mouse goes through to the window below, as if the hint were not there.
    void WMNCHitTest(TMessage& message) { message.Result = HTTRANSPARENT; }
};
