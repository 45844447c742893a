#pragma once

#include "controls/ControlUnits.h"
#include "platform/os/RegistryHive.h"
#include "records/RecordUnits.h"
#include "tools/startup/ProgramUnits.h"

#include <unistd.h>

#include <filesystem>
#include <string>

// The program's units, for as long as a bench's forms stand; the settings they
// write go to a folder of the bench's own.
struct TBenchUnits {
    TBenchUnits()
    {
        SetRegistryFolder((std::filesystem::temp_directory_path() / ("kelvo-bench-" + std::to_string(::getpid()))).string());
        InitializeProgramUnits();
        InitializeControlUnits();
        InitializeRecordUnits();
    }
    ~TBenchUnits()
    {
        FinalizeRecordUnits();
        FinalizeControlUnits();
        FinalizeProgramUnits();
        ResetRegistryFolder();
    }
    TBenchUnits(const TBenchUnits&) = delete;
    TBenchUnits& operator=(const TBenchUnits&) = delete;
};
