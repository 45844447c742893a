/*
 * Keeps the registered properties classes in a vector, in registration order. Entries are matched
 * by the address of their class info, and every lookup is a linear scan.
 */
#include "platform/pack/editors/cxEditRegistry.h"

#include "platform/rtl/IntConversions.h"

#include <algorithm>

void TcxRegisteredEditProperties::Register(const TClassInfo& propertiesClass, const String& description)
{
    // A class already present keeps its place and only takes the new description, so the list
    // never holds a class twice.
    for (TEntry& entry : FItems) {
        if (entry.Class != &propertiesClass) continue;
        entry.Description = description;
        return;
    }
    FItems.push_back({ &propertiesClass, description });
}

void TcxRegisteredEditProperties::Unregister(const TClassInfo& propertiesClass)
{
    // Unregistering a class that is not present changes nothing.
    std::erase_if(FItems, [&](const TEntry& entry) { return entry.Class == &propertiesClass; });
}

const TcxRegisteredEditProperties::TEntry& TcxRegisteredEditProperties::Items(Integer index) const
{
    // Anything outside 0..Count-1 throws, e.g. Items(2) with two entries.
    if (index < 0 || index >= Count()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FItems[static_cast<std::size_t>(index)];
}

const TcxRegisteredEditProperties::TEntry* TcxRegisteredEditProperties::Find(const TClassInfo& propertiesClass) const
{
    const auto at = std::ranges::find(FItems, &propertiesClass, &TEntry::Class);
    return at == FItems.end() ? nullptr : &*at;
}

const TClassInfo* TcxRegisteredEditProperties::FindByClassName(StringView name) const
{
    // Compares the class's Name and returns the first matching entry in registration order.
    const auto at = std::ranges::find_if(FItems, [name](const TEntry& entry) { return name == entry.Class->Name; });
    return at == FItems.end() ? nullptr : at->Class;
}

TcxRegisteredEditProperties& GetRegisteredEditProperties()
{
    // A function-local static, made on the first call.
    static TcxRegisteredEditProperties registry;
    return registry;
}
