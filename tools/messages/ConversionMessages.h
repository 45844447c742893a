#pragma once

#include "platform/rtl/Types.h"

// The error messages of the number and boolean conversions: string-table id in
// the low word, message kind 3 (error) in the high word.
constexpr Integer ErrorMessageId(Integer stringId) { return (3 << 16) | stringId; }

// "Wprowadzony tekst !B%S!b nie jest wartością logiczną"
constexpr Integer MsgNotABoolean = ErrorMessageId(3164);
// "W polu nie została podana prawidłowa wartość liczbowa."
constexpr Integer MsgNoNumber = ErrorMessageId(3174);
// "W polu nie została podana prawidłowa wartość logiczna."
constexpr Integer MsgNoBoolean = ErrorMessageId(3176);
// "Wprowadzona wartość !B%G!b nie mieści się w przedziale %G .. %G."
constexpr Integer MsgValueOutOfRange = ErrorMessageId(3187);
