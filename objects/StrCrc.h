#pragma once

#include "platform/rtl/Types.h"

// Texts longer than this many code-page bytes make StrCrc16 show its warning box.
constexpr Integer StrCrc16WarningLength = 8192;

// CRC-16/ARC over the text's Windows-1250 bytes; the empty text gives 0.
Word StrCrc16(StringView text);
// CRC-32 (zlib's) over the text's Windows-1250 bytes, as a signed number; the empty
// text gives NoIntValue.
Integer StrCrc32(StringView text);

// The per-byte steps.
void Crc16Update(Byte value, Word& crc);
Cardinal Crc32Update(Byte value, Cardinal crc);
