#include "platform/rtl/Locale.h"

#include <unicode/dcfmtsym.h>
#include <unicode/locid.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr const char* kDefaultLocale = "pl_PL";

// "pl_PL.UTF-8@euro" -> "pl_PL"; "C", "POSIX" and nothing name no language and
// give the program's default.
std::string LocaleIdFromPosixName(std::string name)
{
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return kDefaultLocale;
    return name;
}

std::string& CurrentLocale()
{
    static std::string locale = UserLocaleFromEnvironment();
    return locale;
}

// Decimal format symbols of the user locale, rebuilt when the locale changes.
const icu::DecimalFormatSymbols* UserSymbols()
{
    static std::string builtFor;
    static std::unique_ptr<icu::DecimalFormatSymbols> symbols;
    if (!symbols || builtFor != UserLocale()) {
        UErrorCode status = U_ZERO_ERROR;
        auto built = std::make_unique<icu::DecimalFormatSymbols>(icu::Locale(UserLocale().c_str()), status);
        symbols = U_SUCCESS(status) ? std::move(built) : nullptr;
        builtFor = UserLocale();
    }
    return symbols.get();
}

String Symbol(icu::DecimalFormatSymbols::ENumberFormatSymbol which)
{
    const icu::DecimalFormatSymbols* symbols = UserSymbols();
    if (symbols == nullptr) return {};
    const icu::UnicodeString text = symbols->getSymbol(which);
    return String(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

} // namespace

std::string UserLocaleFromEnvironment()
{
    for (const char* variable : { "LC_ALL", "LC_NUMERIC", "LC_COLLATE", "LANG" }) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        // A variable that is set wins even when it says "C", as in the C library.
        return LocaleIdFromPosixName(value);
    }
    return kDefaultLocale;
}

const std::string& UserLocale() { return CurrentLocale(); }

void SetUserLocale(const std::string& localeId) { CurrentLocale() = LocaleIdFromPosixName(localeId); }

String UserLocaleDecimalSeparator() { return Symbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol); }

String UserLocaleThousandSeparator() { return Symbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol); }
