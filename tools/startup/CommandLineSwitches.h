#pragma once

#include "platform/rtl/Types.h"

// True when an argument of the command line starts with Switch (ASCII case folding)
// and ends there or goes on with a separator; Value then takes the rest of the first
// such argument after the switch and that separator. An argument that only contains
// the switch, or goes on with a name character ("/srv/projekty/plan.dat" for "/S"),
// is a path, not the switch. Value is left as it is when no argument has it.
bool SwitchValue(StringView switchText, String& value);

// The value of the environment variable Name, whole; empty when it is not set.
String GetEnvVar(StringView name);
