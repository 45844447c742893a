#pragma once

#include "platform/rtl/Types.h"

// How a text in the "Symbol" font is shown: each character is converted by this
// map before drawing and measuring. The framework installs its Symbol table;
// the default is the identity. nullptr restores the default.
using TSymbolCharMap = WideChar (*)(WideChar);
void SetSymbolCharMap(TSymbolCharMap map);
TSymbolCharMap GetSymbolCharMap();
