#pragma once

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"

#include <type_traits>
#include <vector>

class TObject;
class TComponent;
struct TPublishedProperties;

// Run-time class information: the class's name as the platform spells it, its
// parent, and how to create an instance when the class is created by name.
struct TClassInfo {
    const char16_t* Name;
    const TClassInfo* Parent;
    TObject* (*Create)();                          // nullptr when there is no plain constructor
    TComponent* (*CreateComponent)(TComponent*);   // nullptr unless the class is a component
    // The class's own published properties, methods and defined properties; nullptr when none.
    const TPublishedProperties& (*Properties)() = nullptr;

    // Inline: every "is" and "as" test of the class tree runs it.
    bool InheritsFrom(const TClassInfo& other) const
    {
        for (const TClassInfo* info = this; info; info = info->Parent)
            if (info == &other) return true;
        return false;
    }
    String ClassName() const { return Name; }
};

// Errors of component streaming and of the class registry.
KELVO_EXCEPTION(EFilerError, EStreamError);
KELVO_EXCEPTION(EClassNotFound, EFilerError);

// Classes that can be created by name (the platform's RegisterClass/FindClass).
// Registration happens in unit initialisation, never in a static initialiser.
// RegisterClass also registers the class's ancestors up to TPersistent that are not
// registered yet; another class of the same name raises EFilerError
// "A class named <name> already exists". UnRegisterClass removes only the class itself.
void RegisterClass(const TClassInfo& info);
void UnRegisterClass(const TClassInfo& info);
const TClassInfo* GetClass(StringView name);   // nullptr when unknown
const TClassInfo& FindClass(StringView name);  // EClassNotFound when unknown
// Every class registered now, in the order of registration.
std::vector<const TClassInfo*> GetRegisteredClasses();

namespace kelvo::detail {

template <typename T>
TObject* CreatePlain()
{
    return new T();
}

template <typename T>
TComponent* CreateWithOwner(TComponent* owner)
{
    return new T(owner);
}

template <typename T>
constexpr auto PlainFactory()
{
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
        return &CreatePlain<T>;
    else
        return static_cast<TObject* (*)()>(nullptr);
}

template <typename T>
constexpr auto ComponentFactory()
{
    if constexpr (!std::is_abstract_v<T> && std::is_constructible_v<T, TComponent*>)
        return &CreateWithOwner<T>;
    else
        return static_cast<TComponent* (*)(TComponent*)>(nullptr);
}

} // namespace kelvo::detail

// Put first in a class body: gives the class its class info and the override that returns it.
#define KELVO_CLASS(Self, Base)                                                    \
public:                                                                           \
    using inherited = Base;                                                       \
    static const TClassInfo& ClassInfo();                                         \
    const TClassInfo& ClassType() const override { return Self::ClassInfo(); }

// Put in the class's source file, once.
#define KELVO_DEFINE_CLASS(Self, Base)                                             \
    const TClassInfo& Self::ClassInfo()                                           \
    {                                                                             \
        static const TClassInfo info { u## #Self, &Base::ClassInfo(),              \
            kelvo::detail::PlainFactory<Self>(), kelvo::detail::ComponentFactory<Self>(), nullptr }; \
        return info;                                                              \
    }

// As KELVO_DEFINE_CLASS, for a class that publishes properties: PropertiesFunction
// answers its TPublishedProperties (built on first use).
#define KELVO_DEFINE_CLASS_WITH_PROPERTIES(Self, Base, PropertiesFunction)          \
    const TClassInfo& Self::ClassInfo()                                           \
    {                                                                             \
        static const TClassInfo info { u## #Self, &Base::ClassInfo(),              \
            kelvo::detail::PlainFactory<Self>(), kelvo::detail::ComponentFactory<Self>(), \
            &PropertiesFunction };                                                \
        return info;                                                              \
    }

// A class template step: Template<Final, Base> derives from Base and stands, as
// seen through class info, for the one class Final built on it. It registers
// Final's class info under Final::ClassInfoName, with Base's as its parent and
// Final::ClassProperties as its published properties, so Final itself takes no
// step of its own. Put first in the template's body; Final opens with
// KELVO_TEMPLATE_FINAL and defines ClassProperties in its source file.
#define KELVO_TEMPLATE_CLASS(Final, Base)                                          \
public:                                                                           \
    using inherited = Base;                                                       \
    static const TClassInfo& ClassInfo()                                          \
    {                                                                             \
        static const TClassInfo info { Final::ClassInfoName, &Base::ClassInfo(),  \
            kelvo::detail::PlainFactory<Final>(), kelvo::detail::ComponentFactory<Final>(), \
            &Final::ClassProperties };                                            \
        return info;                                                              \
    }                                                                             \
    const TClassInfo& ClassType() const override { return ClassInfo(); }

// Put first in the body of a class built on a KELVO_TEMPLATE_CLASS step.
#define KELVO_TEMPLATE_FINAL(Self)                                                 \
public:                                                                           \
    static constexpr const char16_t* ClassInfoName = u## #Self;                   \
    static const TPublishedProperties& ClassProperties();
