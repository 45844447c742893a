#pragma once

#include "platform/rtl/Types.h"

// Removes the link marks of a marked-up text: each "!L" target "¤" goes together
// with the first "!l", the visible text of the link stays; then up to three
// stray "¤"-enclosed pieces are dropped (a doubled "¤" stays).
String StripLinkMarkup(StringView text);
