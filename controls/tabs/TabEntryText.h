#pragma once

#include "platform/rtl/Types.h"

// A tab's entry text: the caption, "|" and the second text (its hint) when there
// is one, then "¤N" when the tab is disabled.
struct TTabEntryParts {
    String Caption;
    String SecondText;
    bool Enabled { true };
};

// Everything from the first "¤" on is cut first (a disabled tab), then the rest
// splits at the first "|"; without "|" the whole rest is the caption.
TTabEntryParts ParseTabEntryText(StringView text);
// The stored form: "|" + SecondText only when it is not blank, "¤N" when disabled.
String BuildTabEntryText(const TTabEntryParts& parts);
