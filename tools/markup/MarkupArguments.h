#pragma once

#include "platform/rtl/Types.h"

// The arguments of the codes that take one ("!C" 255 "¤", "!F" Arial "¤").

// A number argument ("!C", "!G", "!P"), read by the tolerant number conversion
// with message boxes off. Accepted when it converts to a value other than the
// integer no-value marker; a formula that fails to compute is not accepted.
bool ReadMarkupNumber(StringView argument, Integer& value);
// A name or link target ("!F", "!L"): accepted when it is not blank.
bool IsMarkupNameAccepted(StringView argument);
