#include "tools/startup/ProgramUnits.h"

#include "objects/ClassRegistry.h"
#include "objects/Objects7.h"
#include "objects/SymbolFont.h"
#include "platform/os/StringTable.h"
#include "platform/stdctrls/DialogControlsUnit.h"
#include "platform/stdctrls/StaticControlsUnit.h"
#include "platform/ui/Application.h"
#include "resources/ProgramResources.h"
#include "tools/drawing/ImageListBitmap.h"
#include "tools/errors/CalcErrorsWriter.h"
#include "tools/messages/MsgCaptions.h"
#include "tools/startup/ToolsUnit.h"
#include "tools/text/DateFormat.h"
#include "tools/text/TextHook.h"

#include <cstddef>

namespace {

void InitializeResourcesUnit() { InstallStringTable(StringTableSource()); }

// Platform units first, then the framework's in the order other units rely on:
// the errors writer, the date format, the class registry before the first registration, the services
// unit after every object, control and record unit, and the captions after the
// services unit, whose template filling they use.
constexpr TProgramUnit kUnits[] = {
    { "Resources", &InitializeResourcesUnit, nullptr },
    { "Forms", &InitializeFormsUnit, &FinalizeFormsUnit },
    { "StaticControls", &InitializeStaticControlsUnit, &FinalizeStaticControlsUnit },
    { "DialogControls", &InitializeDialogControlsUnit, &FinalizeDialogControlsUnit },
    { "ErrorsWriter", &InitializeErrorsWriterUnit, &FinalizeErrorsWriterUnit },
    { "DateFormat", &InitializeDateFormatUnit, nullptr },
    { "ClassRegistry", &InitializeClassRegistryUnit, &FinalizeClassRegistryUnit },
    { "SymbolFont", &InitializeSymbolFontUnit, &FinalizeSymbolFontUnit },
    { "Objects7", &InitializeObjects7Unit, nullptr },
    // The object library's default text hook, unless a record unit set its own.
    { "TextHook", &InitializeTextHookUnit, &FinalizeTextHookUnit },
    { "DrawingHelpers", &InitializeDrawingHelpersUnit, &FinalizeDrawingHelpersUnit },
    { "Tools", &InitializeToolsUnit, &FinalizeToolsUnit },
    { "MsgCaptions", &InitializeMsgCaptionsUnit, &FinalizeMsgCaptionsUnit },
};

std::size_t& InitializedCount()
{
    static std::size_t count = 0;
    return count;
}

} // namespace

std::span<const TProgramUnit> ProgramUnits() { return kUnits; }

void InitializeProgramUnits()
{
    std::size_t& count = InitializedCount();
    for (; count < std::size(kUnits); ++count) {
        if (kUnits[count].Initialize)
            kUnits[count].Initialize();
    }
}

void FinalizeProgramUnits()
{
    std::size_t& count = InitializedCount();
    for (; count > 0; --count) {
        if (kUnits[count - 1].Finalize)
            kUnits[count - 1].Finalize();
    }
}
