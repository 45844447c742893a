/*
 * Keeps one process-wide list of class infos, guarded by a mutex, in registration order.
 * RegisterClass adds a class together with those ancestors that are persistent classes and not yet
 * listed. Lookup by name ignores ASCII case through SameText, and FindClass turns a failed lookup
 * into EClassNotFound.
 */
#include "platform/classes/ClassInfo.h"

#include "platform/classes/Persistent.h"
#include "platform/rtl/CaseMapping.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

struct TClassRegistry {
    std::mutex Lock;
    std::vector<const TClassInfo*> Classes;

    const TClassInfo* Find(StringView name) const
    {
        for (const TClassInfo* info : Classes)
            if (SameText(info->Name, name)) return info;
        return nullptr;
    }

    bool Contains(const TClassInfo* info) const
    {
        return std::find(Classes.begin(), Classes.end(), info) != Classes.end();
    }
};

TClassRegistry& Registry()
{
    // A function-local static is built on first use, so registration can run before any other use
    // of the registry.
    static TClassRegistry registry;
    return registry;
}

} // namespace

void RegisterClass(const TClassInfo& info)
{
    TClassRegistry& registry = Registry();
    std::lock_guard guard(registry.Lock);
    const TClassInfo& persistent = TPersistent::ClassInfo();
    // The class itself always; its ancestors only while they are persistent classes.
    for (const TClassInfo* current = &info; current && !registry.Contains(current); current = current->Parent) {
        if (current != &info && !current->InheritsFrom(persistent)) break;
        // A different info under the same name, in any case, is refused.
        if (registry.Find(current->Name))
            throw EFilerError(u"A class named " + String(current->Name) + u" already exists");
        registry.Classes.push_back(current);
        // TPersistent is the last one added; its own parents never enter the list.
        if (current == &persistent) break;
    }
}

void UnRegisterClass(const TClassInfo& info)
{
    TClassRegistry& registry = Registry();
    std::lock_guard guard(registry.Lock);
    std::erase(registry.Classes, &info);
}

const TClassInfo* GetClass(StringView name)
{
    TClassRegistry& registry = Registry();
    std::lock_guard guard(registry.Lock);
    return registry.Find(name);
}

std::vector<const TClassInfo*> GetRegisteredClasses()
{
    TClassRegistry& registry = Registry();
    std::lock_guard guard(registry.Lock);
    // Returns a copy made under the lock.
    return registry.Classes;
}

const TClassInfo& FindClass(StringView name)
{
    const TClassInfo* info = GetClass(name);
    if (!info) throw EClassNotFound(u"Class " + String(name) + u" not found");
    return *info;
}
