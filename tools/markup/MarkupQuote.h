#pragma once

#include "platform/rtl/Types.h"

// A value (the user's input, a file name, a number) as it goes into a marked-up
// text: every "!" and "¤" gets a "!" before it, so that the engine draws it and the
// plain-text form keeps it as it was, and no part of the value is read as a code.
String QuoteMarkup(StringView value);
