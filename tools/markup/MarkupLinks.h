#pragma once

#include "platform/rtl/Types.h"

#include <vector>

// Removes the link marks of a marked-up text: each "!L" target "¤" goes together
// with the first "!l", the visible text of the link stays; then up to three
// stray "¤"-enclosed pieces are dropped (a doubled "¤" stays).
// The "!" and "¤" of the escapes "!!" and "!¤" take no part in a mark.
String StripLinkMarkup(StringView text);

// The same, where Literal marks the characters (of a text already plain) that
// are plain text whatever they are.
String StripLinkMarks(StringView text, const std::vector<bool>& literal);
