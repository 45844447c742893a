#pragma once

#include <span>

// The program's units with an initialisation, in the program's fixed order. Their
// finalisations run in reverse order at exit. Tests use the same list.
struct TProgramUnit {
    const char* Name;
    void (*Initialize)();
    void (*Finalize)();
};

std::span<const TProgramUnit> ProgramUnits();

// Runs every initialisation that has not run yet, in order.
void InitializeProgramUnits();
// Runs the finalisations of the initialised units, last first.
void FinalizeProgramUnits();
