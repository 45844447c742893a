#pragma once

#include "platform/rtl/Types.h"

#include <string>
#include <string_view>

// The text of a file's bytes: a UTF-8 or UTF-16 (LE/BE) byte-order mark decides the
// encoding; without one, valid UTF-8 is UTF-8 and anything else is Windows-1250, the
// code page that files of the original program were written in.
String DecodeTextBytes(std::string_view bytes);

// Text as the framework writes it: UTF-8 without a byte-order mark.
std::string EncodeTextBytes(StringView text);

bool IsValidUtf8(std::string_view bytes);
