#include "records/RecordUnits.h"

#include "records/QNDBRecord.h"
#include "records/RefreshNesting.h"

namespace {

void InitializeRefreshNestingUnit() { ResetRefreshNesting(); }
void FinalizeRefreshNestingUnit() {}

constexpr TProgramUnit kRecordUnits[] = {
    { "RefreshNesting", &InitializeRefreshNestingUnit, &FinalizeRefreshNestingUnit },
    { "QNDBRecord", &InitializeQNDBRecordUnit, &FinalizeQNDBRecordUnit },
};

std::size_t& InitializedRecordUnits()
{
    static std::size_t count = 0;
    return count;
}

} // namespace

std::span<const TProgramUnit> RecordUnits() { return kRecordUnits; }

void InitializeRecordUnits() { InitializeUnits(kRecordUnits, InitializedRecordUnits()); }

void FinalizeRecordUnits() { FinalizeUnits(kRecordUnits, InitializedRecordUnits()); }
