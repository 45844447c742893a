/*
 * Bar hints go through the application's hint measuring, the text hook and link mark-up removal,
 * with one step each at measuring, showing and painting.
 */
#include "records/toolbar/QNdxBarHintWindow.h"

#include "controls/base/QNHint.h"
#include "tools/markup/MarkupLinks.h"
#include "tools/text/TextHook.h"

KELVO_DEFINE_CLASS(TQNdxBarHintWindow, TdxBarHintWindow)

TRect TQNdxBarHintWindow::CalcHintRect(Integer maxWidth, const String& hint, void* data)
{
    return CalcQNHintRect(*this, maxWidth, hint,
        [&](const String& text) { return inherited::CalcHintRect(maxWidth, text, data); });
}

bool TQNdxBarHintWindow::ShowText(const String& text, TPoint at)
{
    // Hooked here, so the window shows the text it was measured for.
    inherited::ShowText(StripLinkMarkup(HintHookText(text)), at);
    return true;
}

void TQNdxBarHintWindow::Paint()
{
    // Strips mark-up from whatever caption is set when painting, not only from text that came
    // through ShowText.
    SetCaption(StripLinkMarkup(GetCaption()));
    inherited::Paint();
}
