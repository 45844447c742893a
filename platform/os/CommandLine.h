#pragma once

#include "platform/rtl/Types.h"

#include <vector>

// The program's command line, as the platform offers it. Until one of the setters
// runs there are no arguments: a test program's own switches never leak in.

// The main block hands over its arguments (UTF-8); argv[0] is not used, because
// ParamStr(0) is always the executable's full path.
void SetCommandLine(int argc, char** argv);
// Tests: the arguments without the program name.
void SetCommandLine(std::vector<String> arguments);

// The number of arguments after the program name.
Integer ParamCount();
// Argument Index (1-based); 0 gives the executable's full path; out of range gives
// an empty text.
String ParamStr(Integer index);

// The full path of the running executable (from /proc/self/exe); empty when the
// system does not tell it.
String ExeFileName();
