/*
 * Converts between a tab's stored entry text and its parts. Example: parsing "Home|Start page¤N"
 * gives Caption "Home", SecondText "Start page" and Enabled false. Building from those parts gives
 * the same text back.
 */
#include "controls/tabs/TabEntryText.h"

#include "tools/text/TextUtils.h"

namespace {

constexpr WideChar kDisabledMark = u'\u00A4';
constexpr StringView kDisabledSuffix = u"\u00A4N";

} // namespace

TTabEntryParts ParseTabEntryText(StringView text)
{
    TTabEntryParts parts;
    if (const auto mark = text.find(kDisabledMark); mark != StringView::npos) {
        parts.Enabled = false;
        text = text.substr(0, mark);
    }
    const auto bar = text.find(u'|');
    parts.Caption = String(text.substr(0, bar));
    if (bar != StringView::npos) parts.SecondText = String(text.substr(bar + 1));
    return parts;
}

String BuildTabEntryText(const TTabEntryParts& parts)
{
    String text = parts.Caption;
    if (!IsBlank(parts.SecondText)) text += u"|" + parts.SecondText;
    if (!parts.Enabled) text += kDisabledSuffix;
    return text;
}
