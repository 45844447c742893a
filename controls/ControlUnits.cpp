/*
 * Groups the control library's program units in one table and runs them through one shared unit
 * list. Initialise and finalise both reach the same list, built from the table on first use.
 */
#include "controls/ControlUnits.h"

#include "controls/QNControls.h"
#include "controls/checks/DMGlyphs.h"
#include "controls/checks/GroupBtn.h"
#include "controls/checks/QNCheckBox.h"
#include "controls/edits/FSimpleTextEditor.h"
#include "controls/edits/QNCustomMemo.h"
#include "controls/static/PCPainter.h"
#include "controls/tabs/QNTabs.h"

namespace {

// Each entry pairs a unit's name with its initialise and finalise functions.
constexpr TProgramUnit kControlUnits[] = {
    { "DMGlyphs", &InitializeDMGlyphsUnit, &FinalizeDMGlyphsUnit },
    { "PCPainter", &InitializePCPainterUnit, &FinalizePCPainterUnit },
    { "QNCheckBox", &InitializeQNCheckBoxUnit, &FinalizeQNCheckBoxUnit },
    { "GroupBtn", &InitializeGroupBtnUnit, &FinalizeGroupBtnUnit },
    { "QNControls", &InitializeQNControlsUnit, &FinalizeQNControlsUnit },
    { "QNMemo", &InitializeQNMemoUnit, &FinalizeQNMemoUnit },
    { "QNTabs", &InitializeQNTabsUnit, &FinalizeQNTabsUnit },
    { "SimpleTextEditor", &InitializeSimpleTextEditorUnit, &FinalizeSimpleTextEditorUnit },
};

// Function-local static: built once on first call, so Finalize sees the state Initialize left.
TUnitList& ControlUnitList()
{
    static TUnitList list(kControlUnits);
    return list;
}

} // namespace

std::span<const TProgramUnit> ControlUnits() { return kControlUnits; }

void InitializeControlUnits() { ControlUnitList().Initialize(); }

void FinalizeControlUnits() { ControlUnitList().Finalize(); }
