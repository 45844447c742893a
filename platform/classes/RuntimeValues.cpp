#include "platform/classes/RuntimeValues.h"

#include "platform/classes/PublishedProperties.h"

#include <algorithm>

void TRuntimeValues::Mark(StringView property, TValue value)
{
    const auto found = std::ranges::find(FEntries, property, &TEntry::Property);
    if (found != FEntries.end())
        found->Value = std::move(value);
    else
        FEntries.push_back({ String(property), std::move(value) });
}

bool TRuntimeValues::Holds(const TPersistent& instance, const TPropertyInfo& property) const
{
    const auto found = std::ranges::find(FEntries, property.Name, &TEntry::Property);
    if (found == FEntries.end()) return false;
    if (const auto* ordinal = std::get_if<Int64>(&found->Value))
        return property.GetOrdinal && property.GetOrdinal(instance) == *ordinal;
    const auto& text = std::get<String>(found->Value);
    return property.GetString && property.GetString(instance) == text;
}
