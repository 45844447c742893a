#pragma once

#include "platform/rtl/Types.h"

// The text rules that lookup lists match items by.

// Equal as the user's locale compares without case.
bool SameTextNoCase(StringView a, StringView b);
// The text without its mark-up codes (symbols not substituted).
String PlainText(StringView text);
// Equal without case, or, for a text holding mark-up codes, its plain form is.
bool SameTextOrPlain(StringView text, StringView wanted);
// The first of Count indices that Matches, or -1.
template <typename TMatches>
Integer FirstIndexWhere(Integer count, TMatches matches)
{
    for (Integer i = 0; i < count; ++i)
        if (matches(i)) return i;
    return -1;
}
