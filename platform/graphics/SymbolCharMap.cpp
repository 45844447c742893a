#include "platform/graphics/SymbolCharMap.h"

namespace {

WideChar IdentityCharMap(WideChar c)
{
    return c;
}

TSymbolCharMap CurrentMap = &IdentityCharMap;

} // namespace

void SetSymbolCharMap(TSymbolCharMap map)
{
    CurrentMap = map ? map : &IdentityCharMap;
}

TSymbolCharMap GetSymbolCharMap()
{
    return CurrentMap;
}
