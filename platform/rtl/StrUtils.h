#pragma once

#include "platform/rtl/Types.h"

#include <initializer_list>

// The platform's 1-based string helpers. Positions count UTF-16 code units from 1;
// out-of-range positions and counts are clamped, as the platform does, never raising.

// Position of Sub in S (1-based), 0 when absent or when Sub is empty.
Integer Pos(StringView sub, StringView s);
// As Pos, starting the search at Offset (1-based); 0 for Offset < 1 or past the end.
Integer PosEx(StringView sub, StringView s, Integer offset = 1);
// Count characters from Index (1-based); Index < 1 counts from 1.
String Copy(StringView s, Integer index, Integer count);
// Removes Count characters from Index (1-based); nothing for Index outside 1..Length.
void Delete(String& s, Integer index, Integer count);
// Inserts Source before Index (1-based); Index < 1 inserts at the front, past the end appends.
void Insert(StringView source, String& s, Integer index);
Integer Length(StringView s);

// Trimming strips every character with a code up to #32.
String Trim(StringView s);
String TrimLeft(StringView s);
String TrimRight(StringView s);

String StringOfChar(WideChar c, Integer count);
// "0" to "9" only, whatever the locale.
constexpr bool IsDigit(WideChar c) { return c >= u'0' && c <= u'9'; }

using TReplaceFlags = unsigned;
constexpr TReplaceFlags rfReplaceAll = 1;
constexpr TReplaceFlags rfIgnoreCase = 2;
// Replaces the first (or every, with rfReplaceAll) occurrence of OldPattern;
// rfIgnoreCase compares with the locale's case rules (AnsiUpperCase).
String StringReplace(StringView s, StringView oldPattern, StringView newPattern, TReplaceFlags flags);

bool StartsText(StringView subText, StringView text); // ASCII case folding
bool EndsText(StringView subText, StringView text);   // ASCII case folding
