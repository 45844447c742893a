#pragma once

#include "platform/rtl/Types.h"

#include <optional>

// The platform's locale information query. The stand-in knows one locale, the
// user's (platform/rtl/Locale.h); the system default answers the same.
constexpr Cardinal LOCALE_SYSTEM_DEFAULT = 0x800;
constexpr Cardinal LOCALE_USER_DEFAULT = 0x400;

// The kinds of locale information (LCTYPE) answered.
constexpr Cardinal LOCALE_SDECIMAL = 0x0E;
constexpr Cardinal LOCALE_STHOUSAND = 0x0F;

// The locale's text for the kind; empty for another locale or an unknown kind, as
// the platform answers a failed query with no characters.
String GetLocaleInfo(Cardinal locale, Cardinal lcType);

// Tests: makes every known locale answer Value for the kind (any text, also an empty
// one, or a kind that has no answer otherwise); nullopt removes the override again.
void SetLocaleInfoOverride(Cardinal lcType, std::optional<String> value);
// Tests: removes every override.
void ResetLocaleInfoOverrides();
