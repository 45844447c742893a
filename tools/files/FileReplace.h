#pragma once

#include "platform/rtl/Types.h"

// Deleting and replacing files for code that writes them. Failures never raise:
// they are shown through the message layer (logged in silent mode) and answered False.

// "Informacje nie mogą być zapisane do pliku ..." and "Plik ... nie może być
// skasowany ...": string-table id in the low word, message kind 1 in the high word.
constexpr Integer MsgCannotWriteFile = (1 << 16) | 3537;
constexpr Integer MsgCannotDeleteFile = (1 << 16) | 3538;

// A read-only file: MsgCannotWriteFile with its name, True. Otherwise False.
bool WarnIfReadOnlyFile(StringView fileName);
// A read-only file is kept (MsgCannotDeleteFile, False); otherwise True when the
// file was deleted.
bool DeleteFileOrWarn(StringView fileName);
// Moves Source to the name Target, replacing Target in one step, so that a reader
// sees either the old or the new file and a failure leaves both files as they
// were. Across file systems Source is copied to a temporary file beside Target,
// flushed to disk and renamed over Target, then Source goes. A read-only Target,
// a missing Source or a failed move: MsgCannotWriteFile with Target, False.
bool ReplaceFileOrWarn(StringView source, StringView target);
