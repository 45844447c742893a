#include "platform/classes/PublishedProperties.h"

#include "platform/classes/Persistent.h"
#include "platform/rtl/CaseMapping.h"

#include <algorithm>

namespace {

const TPublishedProperties* OwnProperties(const TClassInfo& info)
{
    return info.Properties ? &info.Properties() : nullptr;
}

// The chain from the root class down to Info.
std::vector<const TClassInfo*> Lineage(const TClassInfo& info)
{
    std::vector<const TClassInfo*> chain;
    for (const TClassInfo* current = &info; current; current = current->Parent) chain.push_back(current);
    std::reverse(chain.begin(), chain.end());
    return chain;
}

void CallNearestDefine(const TClassInfo* from, TPersistent& instance, TFiler& filer)
{
    for (const TClassInfo* current = from; current; current = current->Parent) {
        const TPublishedProperties* own = OwnProperties(*current);
        if (own && own->DefineProperties) {
            own->DefineProperties(instance, filer);
            return;
        }
    }
}

} // namespace

std::vector<const TPropertyInfo*> GetPropertyList(const TClassInfo& info)
{
    std::vector<const TPropertyInfo*> list;
    for (const TClassInfo* current : Lineage(info)) {
        const TPublishedProperties* own = OwnProperties(*current);
        if (!own) continue;
        for (const TPropertyInfo& property : own->Properties) {
            auto same = std::find_if(list.begin(), list.end(),
                [&](const TPropertyInfo* known) { return SameText(known->Name, property.Name); });
            if (same != list.end())
                *same = &property;
            else
                list.push_back(&property);
        }
    }
    return list;
}

const TPropertyInfo* FindPropInfo(const TClassInfo& info, StringView name)
{
    for (const TPropertyInfo* property : GetPropertyList(info))
        if (SameText(property->Name, name)) return property;
    return nullptr;
}

const TPublishedMethod* FindPublishedMethod(const TClassInfo& info, StringView name)
{
    for (const TClassInfo* current = &info; current; current = current->Parent) {
        const TPublishedProperties* own = OwnProperties(*current);
        if (!own) continue;
        for (const TPublishedMethod& method : own->Methods)
            if (SameText(method.Name, name)) return &method;
    }
    return nullptr;
}

void DefineObjectProperties(TPersistent& instance, TFiler& filer)
{
    CallNearestDefine(&instance.ClassType(), instance, filer);
}

void DefineInheritedProperties(const TClassInfo& info, TPersistent& instance, TFiler& filer)
{
    CallNearestDefine(info.Parent, instance, filer);
}
