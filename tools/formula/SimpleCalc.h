#pragma once

#include "platform/rtl/Types.h"
#include "tools/messages/ConversionMessages.h"

// The older arithmetic evaluator: numbers, + - * / ^, parentheses and signs in
// front of operands, no functions. It reports the first problem in an error box
// and fills CheckResult; nothing is raised to the caller.

// The text is worked on in a buffer of this many characters; a text that holds
// more than blanks past it is refused as no number.
constexpr Integer SimpleCalcBufferSize = 1024;

constexpr Integer MsgMoreLeftParentheses = ErrorMessageId(3210);
constexpr Integer MsgMoreRightParentheses = ErrorMessageId(3211);
constexpr Integer MsgNotANumber = ErrorMessageId(3212);        // %S the offending text
constexpr Integer MsgSignCombination = ErrorMessageId(3213);   // %S the two signs
constexpr Integer MsgMissingArgument = ErrorMessageId(3214);
constexpr Integer MsgWrongOperator = ErrorMessageId(3215);     // %S the character found
constexpr Integer MsgDivisionByZero = ErrorMessageId(3216);
constexpr Integer MsgNegativeBase = ErrorMessageId(3217);      // %G the base

// True when the text was rejected. Value is the result, or NoFloatValue when there
// is none; a blank text is accepted without a value.
bool SimpleEvaluate(StringView text, double& value);
