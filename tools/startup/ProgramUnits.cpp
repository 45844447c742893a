#include "tools/startup/ProgramUnits.h"

#include "objects/ClassRegistry.h"
#include "objects/Objects7.h"
#include "objects/SymbolFont.h"
#include "platform/os/StringTable.h"
#include "platform/pack/PackUnit.h"
#include "platform/stdctrls/DialogControlsUnit.h"
#include "platform/stdctrls/StaticControlsUnit.h"
#include "platform/ui/Application.h"
#include "resources/ProgramResources.h"
#include "tools/drawing/ImageListBitmap.h"
#include "tools/errors/CalcErrorsWriter.h"
#include "tools/markup/PackMarkupUnit.h"
#include "tools/messages/MsgCaptions.h"
#include "tools/startup/ToolsUnit.h"
#include "tools/text/DateFormat.h"
#include "tools/text/TextHook.h"

#include <cstddef>

namespace {

void InitializeResourcesUnit() { InstallStringTable(StringTableSource()); }

// Platform units first, then the framework's in the order other units rely on:
// the errors writer, the date format, the class registry before the first
// registration, the services unit after every unit of the object library, and the
// captions after the services unit, whose template filling they use. The main block
// starts the control units (ControlUnits) and the record units (RecordUnits) after
// this list, so they find the services' singletons in place; the record model's
// text hook then replaces the default one that the TextHook unit set.
constexpr TProgramUnit kUnits[] = {
    { "Resources", &InitializeResourcesUnit, nullptr },
    { "Forms", &InitializeFormsUnit, &FinalizeFormsUnit },
    { "StaticControls", &InitializeStaticControlsUnit, &FinalizeStaticControlsUnit },
    { "Pack", &InitializePackUnit, &FinalizePackUnit },
    { "DialogControls", &InitializeDialogControlsUnit, &FinalizeDialogControlsUnit },
    { "ErrorsWriter", &InitializeErrorsWriterUnit, &FinalizeErrorsWriterUnit },
    { "DateFormat", &InitializeDateFormatUnit, nullptr },
    { "ClassRegistry", &InitializeClassRegistryUnit, &FinalizeClassRegistryUnit },
    { "SymbolFont", &InitializeSymbolFontUnit, &FinalizeSymbolFontUnit },
    { "Objects7", &InitializeObjects7Unit, nullptr },
    // The object library's default text hook, unless a record unit set its own.
    { "TextHook", &InitializeTextHookUnit, &FinalizeTextHookUnit },
    { "DrawingHelpers", &InitializeDrawingHelpersUnit, &FinalizeDrawingHelpersUnit },
    { "PackMarkup", &InitializePackMarkupUnit, &FinalizePackMarkupUnit },
    { "Tools", &InitializeToolsUnit, &FinalizeToolsUnit },
    { "MsgCaptions", &InitializeMsgCaptionsUnit, &FinalizeMsgCaptionsUnit },
};

TUnitList& ProgramUnitList()
{
    static TUnitList list(kUnits);
    return list;
}

} // namespace

std::span<const TProgramUnit> ProgramUnits() { return kUnits; }

void TUnitList::Initialize()
{
    for (; FInitialized < FUnits.size(); ++FInitialized) {
        if (FUnits[FInitialized].Initialize)
            FUnits[FInitialized].Initialize();
    }
}

void TUnitList::Finalize()
{
    for (; FInitialized > 0; --FInitialized) {
        if (FUnits[FInitialized - 1].Finalize)
            FUnits[FInitialized - 1].Finalize();
    }
}

void InitializeProgramUnits() { ProgramUnitList().Initialize(); }

void FinalizeProgramUnits() { ProgramUnitList().Finalize(); }
