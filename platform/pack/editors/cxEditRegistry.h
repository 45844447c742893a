#pragma once

#include "platform/classes/ClassInfo.h"

#include <vector>

// The editor properties classes a designer offers, each with its description
// ("Name|What it is"), in the order they were registered.
class TcxRegisteredEditProperties {
public:
    struct TEntry {
        const TClassInfo* Class;
        String Description;
    };

    // A class registered again takes the new description.
    void Register(const TClassInfo& propertiesClass, const String& description);
    void Unregister(const TClassInfo& propertiesClass);
    Integer Count() const { return static_cast<Integer>(FItems.size()); }
    // Index 0..Count-1; EListError otherwise.
    const TEntry& Items(Integer index) const;
    // nullptr for a class not registered.
    const TEntry* Find(const TClassInfo& propertiesClass) const;
    // The class registered under that class name, nullptr for none.
    const TClassInfo* FindByClassName(StringView name) const;

private:
    std::vector<TEntry> FItems;
};

// The program's registry.
TcxRegisteredEditProperties& GetRegisteredEditProperties();
