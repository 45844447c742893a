#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/Exceptions.h"

#include <functional>
#include <tuple>
#include <type_traits>
#include <utility>

// Events that carry more than their sender are bound by name like every other: the
// reader hands the event a notify event that calls the root's method with one object.
// Such an event packs its arguments into a TEventCall and passes it in the sender's
// place; a method published with TypedPublishedMethod unpacks them again. References
// stay references, so a var argument comes back changed.
template <typename... Args>
class TEventCall : public TObject {
public:
    explicit TEventCall(Args... args) : Arguments(std::forward<Args>(args)...) {}
    std::tuple<Args...> Arguments;
};

// An event of any signature: the handler and the name of the root method it was
// bound to, in two members (the name may be a member of a base of T).
template <typename T, typename... Args>
TPropertyInfo TypedEventProperty(String name, std::function<void(Args...)> T::*handler,
                                 std::type_identity_t<String T::*> methodName)
{
    TPropertyInfo info;
    info.Name = std::move(name);
    kelvo::detail::SetEventAccess(info, handler, methodName);
    info.SetMethod = [handler, methodName](TPersistent& p, const String& method, TNotifyEvent bound) {
        T& self = static_cast<T&>(p);
        self.*methodName = method;
        if (!bound) {
            self.*handler = nullptr;
            return;
        }
        self.*handler = [bound = std::move(bound)](Args... args) {
            TEventCall<Args...> call(std::forward<Args>(args)...);
            bound(&call);
        };
    };
    return info;
}

// A published method of a root class for an event of TypedEventProperty. Called by
// an event of another signature it raises EInvalidCast.
template <typename T, typename... Args>
TPublishedMethod TypedPublishedMethod(String name, void (T::*method)(Args...))
{
    return { name, [method, name](TComponent& root, TObject* sender) {
        auto* call = dynamic_cast<TEventCall<Args...>*>(sender);
        if (!call) throw EInvalidCast(u"Method " + name + u" does not take the arguments of its event");
        std::apply([&](auto&... args) { (static_cast<T&>(root).*method)(args...); }, call->Arguments);
    } };
}
