/*
 * Keeps painter classes in the order they were registered and answers a style with the latest
 * class registered for it, searching from the back. Each change to the list bumps a version that
 * controls compare against their own.
 */
#include "platform/pack/pagecontrol/cxPCPainterRegistry.h"

#include "platform/pack/pagecontrol/cxPCPainters.h"

#include <algorithm>

void TcxPCPainterRegistry::RegisterPainter(const TcxPCPainterClass& painterClass)
{
    std::erase(FClasses, &painterClass);
    FClasses.push_back(&painterClass);
    ++FVersion;
}

void TcxPCPainterRegistry::UnregisterPainter(const TcxPCPainterClass& painterClass)
{
    // An absent class leaves the version alone, so no control asks the registry again.
    if (std::erase(FClasses, &painterClass) > 0) ++FVersion;
}

const TcxPCPainterClass* TcxPCPainterRegistry::GetPainterClass(TcxPCStyleID style) const
{
    const auto found = std::find_if(FClasses.rbegin(), FClasses.rend(),
        [style](const TcxPCPainterClass* painterClass) { return painterClass->StyleID == style; });
    return found == FClasses.rend() ? nullptr : *found;
}

TcxPCPainterRegistry& PCPainterRegistry()
{
    // Both registrations run once, in the static pointer's initialiser, before any caller gets the
    // registry.
    static TcxPCPainterRegistry* registry = [] {
        static TcxPCPainterRegistry instance;
        instance.RegisterPainter(TcxPCTabsPainter::PainterClass());
        instance.RegisterPainter(TcxPCUltraFlatPainter::PainterClass());
        return &instance;
    }();
    return *registry;
}
