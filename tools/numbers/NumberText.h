#pragma once

#include "platform/rtl/Types.h"

// Text to number conversions for everything the user types as a number: both
// decimal separators, "=" signs anywhere, arithmetic expressions and functions.
// A blank text is accepted and gives the no-value marker. A rejected text shows
// the simple evaluator's error box (unless MessagesEnabled is off) and leaves its
// failure in CheckResult. Main thread only: they share CalcExpress.

// The tolerant parser; answers True when the text was rejected (Value is then
// NoFloatValue). A formula that parses but cannot be computed (a division by
// zero, sqrt(-1)) is rejected too, with the simple evaluator's message.
bool EvaluateNumText(StringView text, Double& value);

// The conversions answer True when the text was accepted. The integer ones clamp
// to the type's range without reaching its marker, round halves to even, and give
// the marker for a blank or rejected text.
bool NumTextToFloat(StringView text, Double& value);
bool NumTextToInt(StringView text, Integer& value);
bool NumTextToWord(StringView text, Word& value);
bool NumTextToByte(StringView text, Byte& value);

// As above with MessagesEnabled set to ShowMessages for the call only.
bool NumTextToFloatMsg(StringView text, bool showMessages, Double& value);
bool NumTextToIntMsg(StringView text, bool showMessages, Integer& value);

// A plain decimal integer only (blanks before it, an optional sign, digits and
// nothing after); no expressions, no message, CheckResult untouched. A rejected
// text gives NoInt64Value.
bool NumTextToInt64(StringView text, Int64& value);
