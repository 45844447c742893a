#pragma once

#include "tools/startup/ProgramUnits.h"

// The control library's units, which follow the program units of the services
// level in the program's order; finalised before them.
std::span<const TProgramUnit> ControlUnits();
void InitializeControlUnits();
void FinalizeControlUnits();
