#pragma once

#include "platform/rtl/Types.h"


// Case mapping and comparison, as the platform offers them:
// - UpperCase/LowerCase/CompareText/SameText fold ASCII letters only;
// - AnsiUpperCase/AnsiLowerCase map every letter one code unit to one code unit
//   (the platform's CharUpperBuffW rules: no length change, "ß" stays "ß");
// - AnsiCompareStr/AnsiCompareText/AnsiSameText compare by the user locale's
//   collation (ICU, see Locale.h).
String UpperCase(StringView s);
String LowerCase(StringView s);
String AnsiUpperCase(StringView s);
String AnsiLowerCase(StringView s);
WideChar AnsiUpperChar(WideChar c);
WideChar AnsiLowerChar(WideChar c);

// Ordinal comparison of code units: < 0, 0, > 0.
Integer CompareStr(StringView a, StringView b);
bool SameStr(StringView a, StringView b);
// Ordinal comparison after ASCII upper-casing.
Integer CompareText(StringView a, StringView b);
bool SameText(StringView a, StringView b);
// Locale collation, with and without case.
Integer AnsiCompareStr(StringView a, StringView b);
Integer AnsiCompareText(StringView a, StringView b);
bool AnsiSameStr(StringView a, StringView b);
bool AnsiSameText(StringView a, StringView b);
