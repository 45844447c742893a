#include "records/RecordUnits.h"

#include "records/BooleanLetters.h"
#include "records/QNDBRecord.h"
#include "records/RefreshNesting.h"
#include "records/StringField.h"

namespace {

void InitializeRefreshNestingUnit() { ResetRefreshNesting(); }

constexpr TProgramUnit kRecordUnits[] = {
    { "RefreshNesting", &InitializeRefreshNestingUnit, nullptr },
    { "QNDBRecord", &InitializeQNDBRecordUnit, &FinalizeQNDBRecordUnit },
    { "StringField", &InitializeStringFieldUnit, &FinalizeStringFieldUnit },
    { "BooleanLetters", &LoadBooleanLetters, &FreeBooleanLetters },
};

TUnitList& RecordUnitList()
{
    static TUnitList list(kRecordUnits);
    return list;
}

} // namespace

std::span<const TProgramUnit> RecordUnits() { return kRecordUnits; }

void InitializeRecordUnits() { RecordUnitList().Initialize(); }

void FinalizeRecordUnits() { RecordUnitList().Finalize(); }
