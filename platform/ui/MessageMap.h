#pragma once

#include "platform/ui/Messages.h"

#include <initializer_list>
#include <unordered_map>
#include <utility>

class TControl;

// Per-class message handlers by message number. A class's map names the map of
// the class it derives from, so a message without a handler of its own goes to
// the nearest ancestor that has one.
using TMessageHandler = void (*)(TControl& control, TMessage& message);

class TMessageMap {
public:
    using TEntry = std::pair<const Cardinal, TMessageHandler>;

    TMessageMap(const TMessageMap* inherited, std::initializer_list<TEntry> entries)
        : FInherited(inherited), FHandlers(entries)
    {
    }

    // The handler of the class or of its nearest ancestor; nullptr when none has one.
    TMessageHandler Find(Cardinal msg) const
    {
        for (const TMessageMap* map = this; map; map = map->FInherited) {
            auto found = map->FHandlers.find(msg);
            if (found != map->FHandlers.end()) return found->second;
        }
        return nullptr;
    }

private:
    const TMessageMap* FInherited;
    std::unordered_map<Cardinal, TMessageHandler> FHandlers;
};

namespace kelvo::detail {

template <typename Method>
struct MessageMethodClass;

template <typename Class>
struct MessageMethodClass<void (Class::*)(TMessage&)> {
    using Type = Class;
};

} // namespace kelvo::detail

// One entry of a message map: On<&TMyControl::WMSize>(WM_SIZE).
template <auto Method>
TMessageMap::TEntry On(Cardinal msg)
{
    using Class = typename kelvo::detail::MessageMethodClass<decltype(Method)>::Type;
    return { msg, [](TControl& control, TMessage& message) { (static_cast<Class&>(control).*Method)(message); } };
}

// Declares a class's own message map. Define MessageMap() in the source file:
//   const TMessageMap& TMyControl::MessageMap()
//   {
//       static const TMessageMap map { &inherited::MessageMap(), { On<&TMyControl::WMSize>(WM_SIZE) } };
//       return map;
//   }
#define KELVO_MESSAGE_MAP()                 \
public:                                     \
    static const TMessageMap& MessageMap(); \
    const TMessageMap& GetMessageMap() const override { return MessageMap(); }
