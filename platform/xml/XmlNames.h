#pragma once

#include "platform/rtl/Types.h"

// Whether Name may name an element or an attribute. Letters, digits and the
// punctuation XML allows, with any character above U+007F counted as a letter;
// the first character must not be a digit, "-" or ".".
bool IsValidXmlName(StringView name);
