/*
 * Places a hint window with its top left at a screen point, sized to the text wrapped at
 * MaxHintWidth, and draws the text through the pack's text output.
 */
#include "platform/pack/bars/dxBarHintWindow.h"

#include "platform/pack/PackDrawText.h"

KELVO_DEFINE_CLASS(TdxBarHintWindow, THintWindow)

bool TdxBarHintWindow::ShowText(const String& text, TPoint at)
{
    if (text.empty()) {
        ReleaseHandle();
        return false;
    }
    // CalcHintRect gives only the size; Bounds then moves it to the point.
    TRect rect = CalcHintRect(MaxHintWidth, text, nullptr);
    rect = Bounds(at.X, at.Y, rect.Width(), rect.Height());
    ActivateHint(rect, text);
    return true;
}

void TdxBarHintWindow::DrawHintText(const String& text, TRect& rect) { PackDrawText(Canvas(), text, rect, HintTextFlags); }
