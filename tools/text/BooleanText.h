#pragma once

#include "platform/rtl/Types.h"

#include <array>

// A boolean's two display texts: the text for False first, the one for True second.
using TBooleanTexts = std::array<String, 2>;

// Reads the trimmed text as a boolean: "true"/"false" in any case, "1" or "-1"
// and "0", a blank text (False), then any leading part of the False text and of
// the True text, compared by the user locale ignoring case (False wins when both
// match). On success Value is set and CheckResult cleared; otherwise Value stays,
// CheckResult records a text of the wrong type and an error box names the text.
bool TextToBoolean(StringView text, const TBooleanTexts& texts, bool& value);
bool TextToBooleanPair(StringView text, const TBooleanTexts& texts, bool& value);
// As TextToBoolean, but a blank text is no value: an error.
bool CheckBooleanText(StringView text, const TBooleanTexts& texts, bool& value);
