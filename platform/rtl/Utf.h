#pragma once

#include "platform/rtl/Types.h"

#include <string>
#include <string_view>

// UTF-8 is used only at the edges: files of our own, the terminal, XML.
// Malformed input becomes U+FFFD; nothing is dropped silently.
String Utf8ToString(std::string_view utf8);
std::string StringToUtf8(StringView text);

// Shorthand for ASCII literals in code that is not hot.
inline String Str(std::string_view ascii) { return Utf8ToString(ascii); }
