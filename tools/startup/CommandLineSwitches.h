#pragma once

#include "platform/rtl/Types.h"

// True when an argument of the command line contains Switch (both ASCII lower-cased);
// Value then takes the rest of the first such argument after the switch and the one
// separating character that follows it. Value is left as it is when no argument has it.
bool SwitchValue(StringView switchText, String& value);

// The value of the environment variable Name, whole; empty when it is not set.
String GetEnvVar(StringView name);
