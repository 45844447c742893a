#pragma once

#include "platform/rtl/Types.h"

// The bits of a visibility set: All, No, Screen, Printer, File, Excel.
namespace ViewBits {
inline constexpr Word A = 0x01, N = 0x02, S = 0x04, P = 0x08, F = 0x10, E = 0x20;
} // namespace ViewBits
