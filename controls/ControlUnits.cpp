#include "controls/ControlUnits.h"

#include "controls/DMGlyphs.h"
#include "controls/FSimpleTextEditor.h"
#include "controls/GroupBtn.h"
#include "controls/PCPainter.h"
#include "controls/QNCheckBox.h"
#include "controls/QNControls.h"
#include "controls/QNCustomMemo.h"
#include "controls/QNTabs.h"

namespace {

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

TUnitList& ControlUnitList()
{
    static TUnitList list(kControlUnits);
    return list;
}

} // namespace

std::span<const TProgramUnit> ControlUnits() { return kControlUnits; }

void InitializeControlUnits() { ControlUnitList().Initialize(); }

void FinalizeControlUnits() { ControlUnitList().Finalize(); }
