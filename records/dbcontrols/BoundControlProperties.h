#pragma once

#include "platform/classes/PublishedProperties.h"
#include "records/fields/QNField0.h"

#include <initializer_list>
#include <utility>

// What every bound control publishes: "QNField", the field it is bound to, set
// through the control's own setter, and its Boolean options with their defaults.

template <typename C>
TPropertyInfo QNFieldProperty()
{
    TPropertyInfo info;
    info.Name = u"QNField";
    info.Kind = TPropertyKind::pkComponent;
    info.GetComponent = [](const TPersistent& p) -> TComponent* { return static_cast<const C&>(p).GetQNField(); };
    info.SetComponent = [](TPersistent& p, TComponent* c) { static_cast<C&>(p).SetQNField(As<TQNField0>(c)); };
    return info;
}

template <typename C>
struct TBoundOption {
    const char16_t* Name;
    bool C::*Member;
    bool Default;
};

template <typename C>
TPublishedProperties BoundControlProperties(std::initializer_list<TBoundOption<C>> options)
{
    TPublishedProperties all;
    all.Properties.push_back(QNFieldProperty<C>());
    for (const TBoundOption<C>& option : options)
        all.Properties.push_back(Property(String(option.Name), option.Member).WithDefault(option.Default ? 1 : 0));
    return all;
}
