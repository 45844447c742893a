#pragma once

#include "controls/ControlUnits.h"
#include "platform/classes/ClassInfo.h"
#include "records/RecordUnits.h"
#include "tests/tools/startup/ProgramFixture.h"

#include <algorithm>
#include <vector>

// The services' units registered the platform's classes; the control library's
// and the record model's units add theirs on top.
class LibraryUnitsFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        PlatformClasses = GetRegisteredClasses();
        InitializeControlUnits();
        InitializeRecordUnits();
    }
    void TearDown() override
    {
        FinalizeRecordUnits();
        FinalizeControlUnits();
        ProgramFixture::TearDown();
    }

    // The classes the library's and the record model's units registered.
    std::vector<const TClassInfo*> LibraryClasses() const
    {
        std::vector<const TClassInfo*> classes;
        for (const TClassInfo* info : GetRegisteredClasses())
            if (std::find(PlatformClasses.begin(), PlatformClasses.end(), info) == PlatformClasses.end())
                classes.push_back(info);
        return classes;
    }

    std::vector<const TClassInfo*> PlatformClasses;
};
