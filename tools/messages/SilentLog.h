#pragma once

#include "platform/rtl/Types.h"

// Appends Line, without its mark-up, to the silent-mode log (SilentLogFileName)
// as UTF-8 with CR LF. The file and its folder are created when missing, and each
// line goes out in a single append, so lines of several processes never mix.
// A log that cannot be written loses the line and answers false; it never raises.
bool WriteSilentLog(StringView line);
