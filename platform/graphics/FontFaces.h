#pragma once

#include "platform/rtl/Types.h"

// The installed family that stands for one of the platform's font names
// ("Tahoma" -> "DejaVu Sans"); unknown names give "DejaVu Sans".
String FontFamilyFor(StringView platformName);
// True for the platform's "Symbol" font, whose characters pass the symbol map.
bool IsSymbolFontName(StringView platformName);
