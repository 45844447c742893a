#pragma once

#include "platform/rtl/Types.h"

#include <string>
#include <string_view>

// Windows code page 1250 (Central European), the "ANSI" text of stored objects and
// of the string CRCs. Bytes below 0x80 are ASCII. The five bytes the code page leaves
// undefined (0x81 0x83 0x88 0x90 0x98) decode to the C1 controls of the same number
// and encode back to themselves, so stored bytes survive a read and a write.
// A character the code page lacks encodes as "?"; a surrogate pair counts as one
// character and gives one "?".
std::string StringToWin1250(StringView text);
String Win1250ToString(std::string_view bytes);

// The same conversions into a buffer the caller sized: Decode writes Count characters;
// Encode writes at most Count bytes (fewer when surrogate pairs are met) and answers
// how many. Runs of ASCII take a fast path.
void Win1250DecodeInto(const char* bytes, std::size_t count, WideChar* out);
std::size_t Win1250EncodeInto(const WideChar* text, std::size_t count, char* out);

// The byte of one UTF-16 code unit, "?" when the code page lacks it.
char Win1250Char(WideChar c);
// The character of one byte.
WideChar Win1250ToChar(char byte);
