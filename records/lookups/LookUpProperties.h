#pragma once

#include "platform/classes/PublishedProperties.h"

#include <vector>

// The names of the enumerations that lookup lists publish.
const std::vector<String>& DisplayStyleNames();

// A published reference to another component over a getter and a setter that
// takes components of class C (anything else is passed as nullptr).
template <typename T, typename C, typename G>
TPropertyInfo ReferenceProperty(String name, G* (T::*getter)() const, void (T::*setter)(C*))
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkComponent;
    info.GetComponent = [getter](const TPersistent& p) -> TComponent* { return (static_cast<const T&>(p).*getter)(); };
    info.SetComponent = [setter](TPersistent& p, TComponent* c) {
        (static_cast<T&>(p).*setter)(c ? As<C>(c) : nullptr);
    };
    return info;
}
