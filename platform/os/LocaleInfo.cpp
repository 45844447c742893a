#include "platform/os/LocaleInfo.h"

#include "platform/rtl/Locale.h"

#include <map>

namespace {

using TLocaleQuery = String (*)();

struct TLocaleInfoKind {
    Cardinal LcType;
    TLocaleQuery Query;
};

constexpr TLocaleInfoKind kKinds[] = {
    { LOCALE_SDECIMAL, &UserLocaleDecimalSeparator },
    { LOCALE_STHOUSAND, &UserLocaleThousandSeparator },
};

std::map<Cardinal, String>& Overrides()
{
    static std::map<Cardinal, String> overrides;
    return overrides;
}

bool IsKnownLocale(Cardinal locale) { return locale == LOCALE_USER_DEFAULT || locale == LOCALE_SYSTEM_DEFAULT; }

} // namespace

String GetLocaleInfo(Cardinal locale, Cardinal lcType)
{
    if (!IsKnownLocale(locale))
        return {};
    if (const auto found = Overrides().find(lcType); found != Overrides().end())
        return found->second;
    for (const TLocaleInfoKind& kind : kKinds)
        if (kind.LcType == lcType)
            return kind.Query();
    return {};
}

void SetLocaleInfoOverride(Cardinal lcType, std::optional<String> value)
{
    if (value)
        Overrides()[lcType] = std::move(*value);
    else
        Overrides().erase(lcType);
}

void ResetLocaleInfoOverrides() { Overrides().clear(); }
