#pragma once

#include <cstddef>
#include <span>

// The program's units with an initialisation, in the program's fixed order. Their
// finalisations run in reverse order at exit. Tests use the same list.
struct TProgramUnit {
    const char* Name;
    void (*Initialize)();
    void (*Finalize)();
};

std::span<const TProgramUnit> ProgramUnits();

// Runs the initialisations of Units from Count on, in order; Count keeps how many ran.
void InitializeUnits(std::span<const TProgramUnit> units, std::size_t& count);
// Runs the finalisations of the first Count units, last first, down to none.
void FinalizeUnits(std::span<const TProgramUnit> units, std::size_t& count);

// The units up to the services level, which the control library's units follow
// (ControlUnits). Runs every initialisation that has not run yet, in order.
void InitializeProgramUnits();
// Runs the finalisations of the initialised units, last first.
void FinalizeProgramUnits();
