/*
 * Finds the first item matching a caption, hint, id string or id by going through all items in
 * order. When there is no exact match, a search tries again against each text's PlainText form.
 * Captions are trimmed and compared without case, id strings are compared exactly, and id text is
 * parsed as a number first.
 */
#include "records/lookups/CustomLookUp.h"

#include "platform/rtl/CaseMapping.h"
#include "platform/rtl/StrUtils.h"
#include "records/lookups/CustomLookUpItem.h"
#include "records/lookups/LookUpMatching.h"
#include "tools/messages/MessagesSwitch.h"
#include "tools/numbers/NoValues.h"
#include "tools/numbers/NumberText.h"
#include "tools/text/TextUtils.h"

// The base rules: the sub-lookups and the action lookups match by them.

Integer TCustomLookUp::IndexOfCaption(const String& text) const
{
    const auto caption = [this](Integer i) { return Trim(GetItem(i)->GetCaption()); };
    Integer index = FirstIndexWhere(GetCount(), [&](Integer i) { return SameTextNoCase(caption(i), text); });
    // A one-character text also matches the first character of a trimmed caption. For example, "b"
    // against "Apple" and "banana" finds index 1 on this pass.
    if (index < 0 && text.size() == 1)
        index = FirstIndexWhere(GetCount(), [&](Integer i) {
            const String trimmed = caption(i);
            return !trimmed.empty() && SameTextNoCase(StringView(trimmed).substr(0, 1), text);
        });
    if (index < 0)
        index = FirstIndexWhere(GetCount(), [&](Integer i) { return SameTextNoCase(PlainText(caption(i)), text); });
    return index;
}

Integer TCustomLookUp::IndexOfHint(const String& text) const
{
    const auto hint = [this](Integer i) { return GetItem(i)->GetHint(); };
    Integer index = FirstIndexWhere(GetCount(), [&](Integer i) { return SameTextNoCase(hint(i), text); });
    if (index < 0)
        index = FirstIndexWhere(GetCount(), [&](Integer i) { return SameTextNoCase(PlainText(hint(i)), text); });
    // Unlike the other searches, not found gives NoIntValue rather than a negative index.
    return index < 0 ? NoIntValue : index;
}

Integer TCustomLookUp::IndexOfIdStr(const String& text) const
{
    const auto idStr = [this](Integer i) { return GetItem(i)->GetIdStr(); };
    const Integer index = FirstIndexWhere(GetCount(), [&](Integer i) { return idStr(i) == text; });
    if (index >= 0) return index;
    return FirstIndexWhere(GetCount(), [&](Integer i) { return PlainText(idStr(i)) == text; });
}

Integer TCustomLookUp::IndexOfIdStrNoCase(const String& text) const
{
    // Both sides go through AnsiLowerCase: the text once, and each id string at every comparison.
    const String lower = AnsiLowerCase(text);
    const auto idStr = [this](Integer i) { return GetItem(i)->GetIdStr(); };
    const Integer index = FirstIndexWhere(GetCount(), [&](Integer i) { return AnsiLowerCase(idStr(i)) == lower; });
    if (index >= 0) return index;
    return FirstIndexWhere(GetCount(), [&](Integer i) { return AnsiLowerCase(PlainText(idStr(i))) == lower; });
}

Integer TCustomLookUp::IndexOfId(Integer id) const
{
    return FirstIndexWhere(GetCount(), [&](Integer i) { return GetItem(i)->GetId() == id; });
}

Integer TCustomLookUp::IndexOfIdText(const String& text) const
{
    const TMessagesSwitch quiet(false);
    Integer id = NoIntValue;
    // Text that does not parse gives -1 without searching; otherwise the parsed id goes to
    // IndexOfId.
    return NumTextToInt(text, id) ? IndexOfId(id) : -1;
}

bool TCustomLookUp::HasId(Integer id) const { return IndexOfId(id) >= 0; }

Integer TCustomLookUp::IndexOfIdStrPart(const String& text, Integer n) const
{
    // Field N, or the whole id string where that field is blank.
    const auto part = [this, n](Integer i) {
        const TCustomLookUpItem* item = GetItem(i);
        String field = item->GetIdStrPart(n);
        // Blank fields fall back to the whole id string. For example, id string "x" with n 1 has
        // an empty field 1, so "x" is compared.
        return IsBlank(field) ? item->GetIdStr() : field;
    };
    const Integer index = FirstIndexWhere(GetCount(), [&](Integer i) { return part(i) == text; });
    if (index >= 0) return index;
    return FirstIndexWhere(GetCount(), [&](Integer i) { return PlainText(part(i)) == text; });
}
