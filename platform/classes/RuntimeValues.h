#pragma once

#include "platform/rtl/Types.h"

#include <variant>
#include <vector>

class TPersistent;
struct TPropertyInfo;

// Values a component shows while the program runs that it took from elsewhere (a
// bound control takes its help context, caption or visibility from its field).
// Each is kept with the property it went into; while the property still holds it,
// a stored form leaves the property out and so keeps only the component's own.
class TRuntimeValues {
public:
    using TValue = std::variant<Int64, String>;

    void Mark(StringView property, TValue value);
    // Property of Instance still holds the value marked for it.
    bool Holds(const TPersistent& instance, const TPropertyInfo& property) const;

private:
    struct TEntry {
        String Property;
        TValue Value;
    };
    std::vector<TEntry> FEntries;
};
