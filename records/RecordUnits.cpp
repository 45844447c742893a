/*
 * Lists the record model's program units, each with an initialiser and an optional finaliser, in
 * one list built on first use that InitializeRecordUnits and FinalizeRecordUnits drive.
 * FrameworkLevels pairs them with the control units as two levels, together with the hint window
 * class.
 */
#include "records/RecordUnits.h"

#include "controls/ControlUnits.h"
#include "controls/base/QNHint.h"

#include "records/QNDBControls.h"
#include "records/fields/BooleanField.h"
#include "records/fields/BooleanLetters.h"
#include "records/fields/FieldHintResolver.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/RefreshNesting.h"
#include "records/fields/StringField.h"
#include "records/fields/ValidatingData.h"
#include "records/lookups/DMLanguages.h"
#include "records/lookups/LookUpField.h"
#include "records/lookups/LookUpUnit.h"
#include "records/toolbar/QNdxBarUnit.h"
#include "records/treelist/QNcxTreeList.h"

namespace {

// RefreshNesting needs only a reset at start, so its table entry has no finaliser.
void InitializeRefreshNestingUnit() { ResetRefreshNesting(); }

// The table order is the order handed to TUnitList, and each unit is named by its first entry.
constexpr TProgramUnit kRecordUnits[] = {
    { "ValidatingData", &CreateSharedValidatingData, &FreeSharedValidatingData },
    { "FieldHintResolver", &InitializeFieldHintResolverUnit, &FinalizeFieldHintResolverUnit },
    { "RefreshNesting", &InitializeRefreshNestingUnit, nullptr },
    { "QNDBRecord", &InitializeQNDBRecordUnit, &FinalizeQNDBRecordUnit },
    { "LookUpCtrls", &InitializeLookUpUnit, &FinalizeLookUpUnit },
    { "LookUpField", &InitializeLookUpFieldUnit, &FinalizeLookUpFieldUnit },
    { "DMLanguages", &InitializeDMLanguagesUnit, &FinalizeDMLanguagesUnit },
    { "QNdxBar", &InitializeQNdxBarUnit, &FinalizeQNdxBarUnit },
    { "QNcxTreeList", &InitializeQNcxTreeListUnit, &FinalizeQNcxTreeListUnit },
    { "StringField", &InitializeStringFieldUnit, &FinalizeStringFieldUnit },
    { "BooleanField", &InitializeBooleanFieldUnit, &FinalizeBooleanFieldUnit },
    { "BooleanLetters", &LoadBooleanLetters, &FreeBooleanLetters },
    { "QNDBControls", &InitializeQNDBControlsUnit, &FinalizeQNDBControlsUnit },
};

// A function-local static, built on first call, so Initialize and Finalize act on one and the same
// list and whatever state it keeps between the two calls.
TUnitList& RecordUnitList()
{
    static TUnitList list(kRecordUnits);
    return list;
}

} // namespace

std::span<const TProgramUnit> RecordUnits() { return kRecordUnits; }

void InitializeRecordUnits() { RecordUnitList().Initialize(); }

void FinalizeRecordUnits() { RecordUnitList().Finalize(); }

TFrameworkLevels FrameworkLevels()
{
    // Control units come first, then record units, each level with its own finaliser.
    static constexpr TUnitLevel levels[] = {
        { &InitializeControlUnits, &FinalizeControlUnits },
        { &InitializeRecordUnits, &FinalizeRecordUnits },
    };
    return { levels, &TQNHintWindow::ClassInfo() };
}
