#pragma once

#include "tools/startup/ProgramUnits.h"

// The record model's units, which follow the control units in the program's
// order; finalised before them.
std::span<const TProgramUnit> RecordUnits();
void InitializeRecordUnits();
void FinalizeRecordUnits();
