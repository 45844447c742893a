#pragma once

#include "tools/startup/ProgramStart.h"
#include "tools/startup/ProgramUnits.h"

// The record model's units, which follow the control units in the program's
// order; finalised before them.
std::span<const TProgramUnit> RecordUnits();
void InitializeRecordUnits();
void FinalizeRecordUnits();

// The levels above the services, for a program's start (TProgramStart): the
// control units, then the record units, and the hint window that draws mark-up.
TFrameworkLevels FrameworkLevels();
