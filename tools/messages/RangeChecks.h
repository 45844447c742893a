#pragma once

#include "platform/rtl/Types.h"

// Range checks of entered numbers. A value passes when it is the no-value marker,
// lies within Min..Max, or when Min > Max (no range in force); CheckResult is then
// cleared. A failure fills CheckResult (out of range, a floating-point number, the
// value and its bounds) and shows an error box with the value, Min and Max: the
// message MsgId when it is above 0, the program's range message for 0, none below 0.
bool CheckValueInRange(Integer msgId, Double value, Double min, Double max);
// As CheckValueInRange, and a missing value is an error too (always shown).
bool CheckValueRequiredInRange(Integer msgId, Double value, Double min, Double max);
// The text read by NumTextToFloat, then checked as CheckValueInRange. A text that
// is no number fails with the evaluator's report and the text as entered text.
bool CheckNumTextInRange(StringView text, Integer msgId, Double min, Double max);
