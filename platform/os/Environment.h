#pragma once

#include "platform/rtl/Types.h"

// The process environment, as the platform offers it. A name is invalid when it is
// empty or holds "=" or a NUL character; such a name is never set and reads as unset.

// The value of the variable; empty when it is not set or the name is invalid.
String GetEnvironmentVariable(StringView name);
// Sets the variable (tests). False, changing nothing, for an invalid name or a value
// holding a NUL character, which the environment cannot store.
bool SetEnvironmentVariable(StringView name, StringView value);
// Removes the variable (tests). False, changing nothing, for an invalid name.
bool UnsetEnvironmentVariable(StringView name);
