#pragma once

#include "platform/classes/ClassInfo.h"
#include "platform/classes/Events.h"
#include "platform/classes/Filer.h"
#include "platform/rtl/Set.h"
#include "platform/rtl/Variant.h"

#include <any>
#include <functional>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <typeinfo>
#include <vector>

class TComponent;
class TPersistent;

enum class TPropertyKind {
    pkInteger, pkInt64, pkBoolean, pkEnumeration, pkSet, pkString, pkFloat,
    pkClass,      // a nested persistent object the owner keeps; its properties are streamed as "Prop.Sub"
    pkComponent,  // a reference to a component, streamed by name and fixed up after loading
    pkMethod,     // an event, streamed as the name of a published method of the root
    pkCollection  // items of a collection, each streamed with its own properties
};

// How a collection property reaches its items.
struct TCollectionAccess {
    std::function<Integer(TPersistent&)> Count;
    std::function<TPersistent*(TPersistent&, Integer)> Item;
    std::function<TPersistent*(TPersistent&)> Add;
    std::function<void(TPersistent&)> Clear;
};

// One published property. Ordinal kinds (integer, Int64, Boolean, enumeration, set)
// share the ordinal accessors; a set's ordinal is its bit mask.
struct TPropertyInfo {
    String Name;
    TPropertyKind Kind { TPropertyKind::pkInteger };
    std::vector<String> Names;   // enumeration and set elements by ordinal
    Int64 MinValue { std::numeric_limits<Int64>::min() };
    Int64 MaxValue { std::numeric_limits<Int64>::max() };
    // Ordinal kinds are written unless they equal Default; without one they are always
    // written. Strings, floats, references and events are written unless empty, 0 or unset.
    bool HasDefault { false };
    Int64 Default { 0 };
    std::function<bool(const TPersistent&)> Stored;   // empty: stored
    // A nested object the class only shows: a form may not name its sub-properties.
    bool ReadOnly { false };
    // Integer properties that also take names (colours): false for an unknown name.
    std::function<bool(StringView, Int64&)> IdentToOrdinal;

    std::function<Int64(const TPersistent&)> GetOrdinal;
    std::function<void(TPersistent&, Int64)> SetOrdinal;
    std::function<String(const TPersistent&)> GetString;
    std::function<void(TPersistent&, const String&)> SetString;
    std::function<Extended(const TPersistent&)> GetFloat;
    std::function<void(TPersistent&, Extended)> SetFloat;
    std::function<TPersistent*(TPersistent&)> GetObject;
    std::function<TComponent*(const TPersistent&)> GetComponent;
    std::function<void(TPersistent&, TComponent*)> SetComponent;
    std::function<String(const TPersistent&)> GetMethodName;
    std::function<void(TPersistent&, const String&, TNotifyEvent)> SetMethod;
    // An event's handler as it is (code and object), with its method name, so that
    // it can be handed to another object's event of the same HandlerType.
    const std::type_info* HandlerType { nullptr };
    std::function<std::any(const TPersistent&)> GetHandler;
    std::function<void(TPersistent&, const String&, const std::any&)> SetHandler;
    TCollectionAccess Collection;

    TPropertyInfo& WithDefault(Int64 value)
    {
        HasDefault = true;
        Default = value;
        return *this;
    }
    TPropertyInfo& StoredWhen(std::function<bool(const TPersistent&)> rule)
    {
        Stored = std::move(rule);
        return *this;
    }
    TPropertyInfo& WithNames(std::vector<String> names)
    {
        Names = std::move(names);
        return *this;
    }
};

// A method of a root that events in its resource can be bound to by name.
struct TPublishedMethod {
    String Name;
    std::function<void(TComponent& root, TObject* sender)> Call;
};

// What one class publishes, on top of what its ancestors publish.
struct TPublishedProperties {
    std::vector<TPropertyInfo> Properties;   // declaration order
    std::vector<TPublishedMethod> Methods;
    // The class's DefineProperties; it calls DefineInheritedProperties for its ancestors'.
    std::function<void(TPersistent&, TFiler&)> DefineProperties;
    // Ancestors' properties the class no longer publishes: by-name access and
    // streaming take them for unknown names, in this class and below it, until a
    // descendant publishes the name again.
    std::vector<String> Withdrawn {};
};

// Every published property of the class, ancestors' first, each in declaration order;
// a class that declares a name again replaces the ancestor's entry in its place, and
// the names a class withdraws leave the list before its own properties are added.
std::vector<const TPropertyInfo*> GetPropertyList(const TClassInfo& info);
const TPropertyInfo* FindPropInfo(const TClassInfo& info, StringView name);   // ASCII case folding
const TPublishedMethod* FindPublishedMethod(const TClassInfo& info, StringView name);

// The defined properties of Instance: the DefineProperties of its nearest class that has one.
void DefineObjectProperties(TPersistent& instance, TFiler& filer);
// The DefineProperties nearest above Info, for a class's own DefineProperties to call.
void DefineInheritedProperties(const TClassInfo& info, TPersistent& instance, TFiler& filer);

// Raised by the by-name access below: an unknown name ("Property X does not exist"),
// or a property of a kind a variant does not carry.
KELVO_EXCEPTION(EPropertyError, Exception);
// A value the property cannot take: "Invalid property value", or
// "Invalid property element: X" for a name that is no enumeration or set element.
KELVO_EXCEPTION(EPropertyConvertError, Exception);

// Published properties by name (ASCII case folding), events included.
bool IsPublishedProp(const TPersistent& instance, StringView name);
// The value as a variant: enumerations by their names, sets as "[a,b]" (elements
// in ordinal order), Booleans as Boolean, strings as String, integers as Integer
// (LongWord for an unsigned 32-bit range, Int64 for Int64 properties), floats as
// Extended. Colours are integers. Other kinds raise EPropertyError.
Variant GetPropValue(const TPersistent& instance, StringView name);
// Writes the value through the property's setter. Enumerations take a name or an
// ordinal, sets a text as above (brackets optional), integers a number or, where
// the property reads names (colours), a name. A value that does not convert or
// lies outside the property's range raises (EVariantError or
// EPropertyConvertError) and leaves the property unchanged.
void SetPropValue(TPersistent& instance, StringView name, const Variant& value);
// Gives To's event Name the handler and method name of From's event Name when
// both publish an event of that name with the same handler type (an empty
// handler too); answers whether it did.
bool CopyEventHandler(const TPersistent& from, TPersistent& to, StringView name);

// Appends to List, in the order of Names, the entries of Table with those names,
// so that a class publishes what another declares the same way; a name Table
// lacks raises EPropertyError.
void AppendNamedProperties(std::vector<TPropertyInfo>& list, const std::vector<TPropertyInfo>& table,
                           std::initializer_list<StringView> names);

// Declaration helpers over plain members, or over a getter and a setter.
namespace kelvo::detail {

template <typename V>
constexpr TPropertyKind KindOf()
{
    if constexpr (std::is_same_v<V, bool>) return TPropertyKind::pkBoolean;
    else if constexpr (std::is_enum_v<V>) return TPropertyKind::pkEnumeration;
    else if constexpr (std::is_same_v<V, Int64>) return TPropertyKind::pkInt64;
    else if constexpr (std::is_integral_v<V>) return TPropertyKind::pkInteger;
    else if constexpr (std::is_floating_point_v<V>) return TPropertyKind::pkFloat;
    else if constexpr (std::is_same_v<V, String>) return TPropertyKind::pkString;
    else return TPropertyKind::pkSet;
}

template <typename V>
struct IsSet : std::false_type {};
template <typename E, std::size_t N>
struct IsSet<TSet<E, N>> : std::true_type {};

template <typename V>
void SetValueAccess(TPropertyInfo& info, std::function<V(const TPersistent&)> get,
                    std::function<void(TPersistent&, V)> set)
{
    info.Kind = KindOf<V>();
    if constexpr (std::is_same_v<V, String>) {
        info.GetString = std::move(get);
        info.SetString = [set](TPersistent& p, const String& v) { set(p, v); };
    } else if constexpr (std::is_floating_point_v<V>) {
        info.GetFloat = [get](const TPersistent& p) { return static_cast<Extended>(get(p)); };
        info.SetFloat = [set](TPersistent& p, Extended v) { set(p, static_cast<V>(v)); };
    } else if constexpr (IsSet<V>::value) {
        info.GetOrdinal = [get](const TPersistent& p) { return static_cast<Int64>(get(p).Bits()); };
        info.SetOrdinal = [set](TPersistent& p, Int64 v) { set(p, V::FromBits(static_cast<unsigned long long>(v))); };
    } else {
        if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
            info.MinValue = std::numeric_limits<V>::min();
            info.MaxValue = static_cast<Int64>(std::numeric_limits<V>::max());
        }
        info.GetOrdinal = [get](const TPersistent& p) { return static_cast<Int64>(get(p)); };
        info.SetOrdinal = [set](TPersistent& p, Int64 v) { set(p, static_cast<V>(v)); };
    }
}

// The method name and the handler access of an event over two members.
template <typename T, typename H>
void SetEventAccess(TPropertyInfo& info, H T::*handler, String T::*methodName)
{
    info.Kind = TPropertyKind::pkMethod;
    info.GetMethodName = [methodName](const TPersistent& p) { return static_cast<const T&>(p).*methodName; };
    info.HandlerType = &typeid(H);
    info.GetHandler = [handler](const TPersistent& p) { return std::any(static_cast<const T&>(p).*handler); };
    info.SetHandler = [handler, methodName](TPersistent& p, const String& method, const std::any& value) {
        static_cast<T&>(p).*methodName = method;
        static_cast<T&>(p).*handler = std::any_cast<const H&>(value);
    };
}

} // namespace kelvo::detail

// A property over a plain public member.
template <typename T, typename V>
TPropertyInfo Property(String name, V T::*field)
{
    TPropertyInfo info;
    info.Name = std::move(name);
    kelvo::detail::SetValueAccess<V>(info, [field](const TPersistent& p) { return static_cast<const T&>(p).*field; },
        [field](TPersistent& p, V v) { static_cast<T&>(p).*field = v; });
    return info;
}

// A property over GetX()/SetX(v).
template <typename T, typename V, typename A>
TPropertyInfo Property(String name, V (T::*getter)() const, void (T::*setter)(A))
{
    using Value = std::remove_cvref_t<V>;
    TPropertyInfo info;
    info.Name = std::move(name);
    kelvo::detail::SetValueAccess<Value>(info, [getter](const TPersistent& p) { return (static_cast<const T&>(p).*getter)(); },
        [setter](TPersistent& p, Value v) { (static_cast<T&>(p).*setter)(v); });
    return info;
}

// A value the object works out and a form cannot set: never stored; setting it
// raises EPropertyError "Property X is read-only".
template <typename T, typename V>
TPropertyInfo ReadOnlyProperty(String name, V (T::*getter)() const)
{
    using Value = std::remove_cvref_t<V>;
    TPropertyInfo info;
    info.Name = name;
    kelvo::detail::SetValueAccess<Value>(info, [getter](const TPersistent& p) { return (static_cast<const T&>(p).*getter)(); },
        [name](TPersistent&, Value) { throw EPropertyError(u"Property " + name + u" is read-only"); });
    info.Stored = [](const TPersistent&) { return false; };
    return info;
}

// A nested persistent object the owner keeps (Font, Items ...).
template <typename T, typename O>
TPropertyInfo ObjectProperty(String name, O* (T::*getter)() const)
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkClass;
    info.GetObject = [getter](TPersistent& p) -> TPersistent* { return (static_cast<const T&>(p).*getter)(); };
    return info;
}

// A reference to another component, kept in a plain member.
template <typename T, typename C>
TPropertyInfo ComponentProperty(String name, C* T::*field)
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkComponent;
    info.GetComponent = [field](const TPersistent& p) -> TComponent* { return static_cast<const T&>(p).*field; };
    info.SetComponent = [field](TPersistent& p, TComponent* c) { static_cast<T&>(p).*field = static_cast<C*>(c); };
    return info;
}

// A reference to another component through GetX()/SetX(v); a component of
// another class is set as nullptr.
template <typename T, typename C>
TPropertyInfo ComponentProperty(String name, C* (T::*getter)() const, void (T::*setter)(C*))
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkComponent;
    info.GetComponent = [getter](const TPersistent& p) -> TComponent* { return (static_cast<const T&>(p).*getter)(); };
    info.SetComponent = [setter](TPersistent& p, TComponent* c) { (static_cast<T&>(p).*setter)(As<C>(c)); };
    return info;
}

// An event: the handler and the name of the root method it was bound to, in two members.
template <typename T>
TPropertyInfo EventProperty(String name, TNotifyEvent T::*handler, String T::*methodName)
{
    TPropertyInfo info;
    info.Name = std::move(name);
    kelvo::detail::SetEventAccess(info, handler, methodName);
    info.SetMethod = [handler, methodName](TPersistent& p, const String& method, TNotifyEvent event) {
        static_cast<T&>(p).*methodName = method;
        static_cast<T&>(p).*handler = std::move(event);
    };
    return info;
}

// A published method of a root class.
template <typename T>
TPublishedMethod PublishedMethod(String name, void (T::*method)(TObject*))
{
    return { std::move(name), [method](TComponent& root, TObject* sender) { (static_cast<T&>(root).*method)(sender); } };
}
