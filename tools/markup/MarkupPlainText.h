#pragma once

#include "platform/rtl/Types.h"

// A marked-up text without its codes, for message boxes, logs and captions.
// With ApplySymbols the text between "!^" and "!~" is converted by the Symbol map
// and digits inside "!+"/"!-" steps become superscript or subscript digits.
String MarkupToPlainText(StringView text, bool applySymbols);
