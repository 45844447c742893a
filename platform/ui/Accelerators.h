#pragma once

#include "platform/rtl/Types.h"

// The character after the single "&" of a caption ("&&" stands for a plain "&");
// 0 when the caption has none.
WideChar GetHotKey(const String& caption);
// True when CharCode (a typed character or a virtual key) is the caption's hot
// key, letters compared without case.
bool IsAccel(Word charCode, const String& caption);
