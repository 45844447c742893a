// The program's main block.
#include "controls/ControlUnits.h"
#include "platform/os/CommandLine.h"
#include "platform/os/MessageBox.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Application.h"
#include "platform/ui/DisplayBackend.h"
#include "platform/ui/ScreenImage.h"
#include "program/FMain.h"
#include "records/RecordUnits.h"
#include "tools/startup/ProgramUnits.h"
#include "tools/startup/Startup.h"
#ifdef KELVO_WITH_X11
#include "platform/stdctrls/MessageDialog.h"
#include "platform/x11/DisplayChoice.h"
#endif

#include <cstdlib>
#include <iostream>

namespace {

// Headless the run leaves the screen it showed here.
String ScreenPngFileName()
{
    const char* setting = std::getenv("KELVO_SCREEN_PNG");
    return Utf8ToString(setting && *setting ? setting : "vantoria-screen.png");
}

} // namespace

int main(int argc, char** argv)
{
    SetCommandLine(argc, argv);
    int exitCode = 0;
    try {
        InitializeProgramUnits();
        InitializeControlUnits();
        InitializeRecordUnits();
#ifdef KELVO_WITH_X11
        // Under a display a box is a window that the person answers.
        if (InstallDisplayBackend() == TDisplayKind::X11) SetMessageBoxService(ShowMessageDialog);
#endif
        InitApplication(false);
        Application->Initialize();
        Application->CreateForm(F_Main);
        Application->Run();
        if (!DisplayBackend().Interactive()) WriteScreenPng(ScreenPngFileName());
    } catch (const Exception& error) {
        std::cerr << error.what() << '\n';
        exitCode = 1;
    }
    // The display goes before the forms: nothing is shown of their destruction,
    // and a box from a finalisation is printed.
    SetMessageBoxService(nullptr);
    SetDisplayBackend(nullptr);
    FinalizeRecordUnits();
    FinalizeControlUnits();
    FinalizeProgramUnits();
    return exitCode;
}
