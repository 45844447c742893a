/*
 * Hint window whose text first passes the program's text hook. Hints containing '!' are measured
 * and painted by the markup engine with link markup stripped; the rest are measured by the
 * platform. CalcQNHintRect takes the platform measure as a callback, so other hint windows can
 * reuse it.
 */
#include "controls/base/QNHint.h"

#include "platform/rtl/Math.h"
#include "tools/markup/MarkupEngine.h"
#include "tools/markup/MarkupLinks.h"
#include "tools/markup/MarkupReplacements.h"
#include "tools/text/TextHook.h"

#include <limits>

KELVO_DEFINE_CLASS(TQNHintWindow, THintWindow)

namespace {

constexpr Integer NoWidthLimit = std::numeric_limits<Integer>::max();

// Any '!' counts as markup, so a plain hint with an exclamation mark takes the markup path too.
bool HoldsMarkup(const String& text) { return text.find(u'!') != String::npos; }

} // namespace

TQNHintWindow::TQNHintWindow(TComponent* owner) : THintWindow(owner) {}

void TQNHintWindow::ActivateHint(const TRect& rect, const String& hint)
{
    inherited::ActivateHint(rect, HintHookText(hint));
}

TRect TQNHintWindow::CalcHintRect(Integer maxWidth, const String& hint, void* data)
{
    return CalcQNHintRect(*this, maxWidth, hint,
        [&](const String& text) { return inherited::CalcHintRect(maxWidth, text, data); });
}

void TQNHintWindow::Paint()
{
    TRect r = GetClientRect();
    r.Left += HintTextInset;
    r.Top += HintTextInset;
    Canvas().Brush().SetStyle(bsClear);
    Canvas().Font().SetColor(clInfoText);
    // Plain text takes the engine's road as well.
    DrawMarkupText(Canvas(), StripLinkMarkup(GetCaption()), r, 1.0, DT_WORDBREAK | DT_NOPREFIX, MarkupAlignLeft);
}

TRect CalcQNHintRect(THintWindow& window, Integer maxWidth, const String& hint,
                     const std::function<TRect(const String& text)>& measurePlain)
{
    const String hooked = HintHookText(hint);
    if (!HoldsMarkup(hooked)) return measurePlain(hooked);

    const String text = StripLinkMarkup(hooked);
    TRect result;
    CalcMarkupTextRect(window.Canvas(), text, false, result, NoWidthLimit);
    // Example: MaxWidth 600 gives a limit of 300, so a 420-pixel single line is measured again,
    // wrapped at 300.
    const Integer limit = static_cast<Integer>(Round(maxWidth * 0.5));
    if (result.Width() > limit) CalcMarkupTextRect(window.Canvas(), text, true, result, limit);
    result.Right += THintWindow::HintExtraWidth;
    result.Bottom += THintWindow::HintExtraHeight;
    return result;
}
