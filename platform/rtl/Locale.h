#pragma once

#include "platform/rtl/Types.h"

#include <string>

// The user's locale as an ICU locale id. At first use it is taken from the process
// environment (LC_ALL, then LC_NUMERIC/LC_COLLATE, then LANG: "pl_PL.UTF-8" gives
// "pl_PL"); "C", "POSIX" or nothing gives the program's default, "pl_PL".
const std::string& UserLocale();
// The locale id the environment names now, by the rules above (UserLocale keeps
// the one it found first).
std::string UserLocaleFromEnvironment();
// Replaces the user locale (start-up and tests); a POSIX name is reduced as above.
// The caches built from it are dropped.
void SetUserLocale(const std::string& localeId);

// Locale data of the user locale, through ICU; empty when the locale gives none.
String UserLocaleDecimalSeparator();
String UserLocaleThousandSeparator();
