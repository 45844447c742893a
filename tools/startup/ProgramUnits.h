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

// A list of units and how many of them have been initialised.
class TUnitList {
public:
    constexpr explicit TUnitList(std::span<const TProgramUnit> units) : FUnits(units) {}

    std::span<const TProgramUnit> Units() const { return FUnits; }
    // Runs every initialisation that has not run yet, in order.
    void Initialize();
    // Runs the finalisations of the initialised units, last first.
    void Finalize();

private:
    std::span<const TProgramUnit> FUnits;
    std::size_t FInitialized { 0 };
};

// The units of the platform, the object library and the services, which the control
// units (ControlUnits) and then the record units (RecordUnits) follow. Runs every
// initialisation that has not run yet, in order.
void InitializeProgramUnits();
// Runs the finalisations of the initialised units, last first.
void FinalizeProgramUnits();
