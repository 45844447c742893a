#pragma once

#include "platform/rtl/Types.h"

// Integer text conversions with the platform's rules: leading blanks are skipped,
// a sign is allowed, a leading "$" or "0x" means hexadecimal, and anything after
// the digits makes the text invalid. A bad text raises EConvertError with the
// platform's message ("'abc' is not a valid integer value").
String IntToStr(Int64 value);
String UIntToStr(UInt64 value);
// Hexadecimal, upper-case digits, at least Digits wide (zero-padded). A negative
// value gives its two's-complement digits in the width of its type ("FFFFFFFF" for
// Integer -1, sixteen digits for Int64 -1).
String IntToHex(Int64 value, Integer digits);
String IntToHex(Integer value, Integer digits);
String IntToHex(Cardinal value, Integer digits);
String IntToHex(UInt64 value, Integer digits);

Integer StrToInt(StringView s);
Int64 StrToInt64(StringView s);
Integer StrToIntDef(StringView s, Integer defaultValue);
Int64 StrToInt64Def(StringView s, Int64 defaultValue);
bool TryStrToInt(StringView s, Integer& value);
bool TryStrToInt64(StringView s, Int64& value);
