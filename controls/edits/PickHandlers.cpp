/*
 * Two pick handlers share one rule: a read-only edit and the KeepValueText pick are ignored, and
 * control characters in a pick become blanks. ApplyPickedText replaces the whole text and selects
 * all of it. InsertPickedText puts the pick over the selection and then hands the whole text to
 * the caller's replace handler when the prefix is missing. The memo's pull-down handlers call into
 * these.
 */
#include "controls/edits/PickHandlers.h"

#include "platform/rtl/StrUtils.h"
#include "platform/stdctrls/CustomEdit.h"
#include "tools/numbers/NumberFormat.h"
#include "tools/text/TextUtils.h"

#include <limits>

namespace {

bool IgnoresPick(const TCustomEdit& edit, const String& newText)
{
    return edit.GetReadOnly() || newText == KeepValueText;
}

} // namespace

String BlankControlChars(StringView text)
{
    String result(text);
    // Every character below U+0020 becomes a space, so "a\r\nb" turns into "a  b" and a memo pick
    // stays on one line.
    for (WideChar& c : result)
        if (c < u' ') c = u' ';
    return result;
}

void ApplyPickedText(TCustomEdit& edit, const String& newText, const String& textPrefix)
{
    if (IgnoresPick(edit, newText)) return;
    // The current text is compared with the pick as it was passed in, before the prefix and the
    // blanking are applied.
    const bool changed = edit.GetText() != newText;
    edit.SetText(BlankControlChars(PrefixIfContained(textPrefix, newText)));
    edit.SetModified(changed);
    edit.SetSelStart(0);
    // A length of the largest Integer selects everything from the start.
    edit.SetSelLength(std::numeric_limits<Integer>::max());
}

void InsertPickedText(TCustomEdit& edit, TObject* sender, const String& newText, const String& textPrefix,
    const TSetTextEvent& apply)
{
    if (IgnoresPick(edit, newText)) return;
    // A blank pick leaves the text as it is, but the control still takes the focus.
    if (!IsBlank(newText)) {
        edit.ClearSelection();
        const Integer caret = edit.GetSelStart();
        const String inserted = BlankControlChars(newText);
        String text = edit.GetText();
        // The caret's SelStart is used as a zero-based index, so the pick goes in where the
        // cleared selection began.
        text.insert(static_cast<size_t>(caret), inserted);
        edit.SetText(text);
        edit.SetSelStart(caret + static_cast<Integer>(inserted.size()));
        const String& now = edit.GetText();
        if (!IsBlank(textPrefix) && !IsBlank(now) && now.find(textPrefix) == String::npos && apply)
            apply(sender, now, textPrefix);
    }
    // The focus is taken whether or not anything was inserted.
    if (edit.CanFocus()) edit.SetFocus();
}
