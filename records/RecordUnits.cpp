#include "records/RecordUnits.h"

#include "records/BooleanField.h"
#include "records/BooleanLetters.h"
#include "records/DMLanguages.h"
#include "records/FieldHintResolver.h"
#include "records/LookUpField.h"
#include "records/LookUpUnit.h"
#include "records/QNDBControls.h"
#include "records/QNDBRecord.h"
#include "records/RefreshNesting.h"
#include "records/StringField.h"
#include "records/ValidatingData.h"

namespace {

void InitializeRefreshNestingUnit() { ResetRefreshNesting(); }

constexpr TProgramUnit kRecordUnits[] = {
    { "ValidatingData", &CreateSharedValidatingData, &FreeSharedValidatingData },
    { "FieldHintResolver", &InitializeFieldHintResolverUnit, &FinalizeFieldHintResolverUnit },
    { "RefreshNesting", &InitializeRefreshNestingUnit, nullptr },
    { "QNDBRecord", &InitializeQNDBRecordUnit, &FinalizeQNDBRecordUnit },
    { "LookUpCtrls", &InitializeLookUpUnit, &FinalizeLookUpUnit },
    { "LookUpField", &InitializeLookUpFieldUnit, &FinalizeLookUpFieldUnit },
    { "DMLanguages", &InitializeDMLanguagesUnit, &FinalizeDMLanguagesUnit },
    { "StringField", &InitializeStringFieldUnit, &FinalizeStringFieldUnit },
    { "BooleanField", &InitializeBooleanFieldUnit, &FinalizeBooleanFieldUnit },
    { "BooleanLetters", &LoadBooleanLetters, &FreeBooleanLetters },
    { "QNDBControls", &InitializeQNDBControlsUnit, &FinalizeQNDBControlsUnit },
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
