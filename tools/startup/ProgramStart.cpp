#include "tools/startup/ProgramStart.h"

#include "platform/os/CommandLine.h"
#include "platform/os/MessageBox.h"
#include "platform/rtl/Utf.h"
#include "platform/ui/Application.h"
#include "platform/ui/DisplayBackend.h"
#include "platform/ui/ScreenImage.h"
#include "tools/startup/ProgramUnits.h"
#include "tools/startup/Startup.h"
#ifdef KELVO_WITH_X11
#include "platform/stdctrls/MessageDialog.h"
#include "platform/x11/DisplayChoice.h"
#endif

#include <cstdlib>
#include <exception>
#include <iostream>

namespace {

String ScreenPngFileName(const char* defaultName)
{
    const char* setting = std::getenv("KELVO_SCREEN_PNG");
    return Utf8ToString(setting && *setting ? setting : defaultName);
}

void InstallDisplay()
{
#ifdef KELVO_WITH_X11
    // Under a display a box is a window that the person answers.
    if (InstallDisplayBackend() == TDisplayKind::X11) SetMessageBoxService(ShowMessageDialog);
#endif
}

} // namespace

TProgramStart::TProgramStart(int argc, char** argv, const TFrameworkLevels& levels)
    : FLevels(levels)
{
    try {
        Start(argc, argv);
    } catch (const std::exception& error) {
        // Kept for Run: the destructor still finalises whatever had started.
        FStartError = error.what();
    }
}

void TProgramStart::Start(int argc, char** argv)
{
    SetCommandLine(argc, argv);
    InitializeProgramUnits();
    for (; FLevelsStarted < FLevels.Units.size(); ++FLevelsStarted)
        FLevels.Units[FLevelsStarted].Initialize();
    InstallDisplay();
    InitApplication(false);
    Application->Initialize();
    if (FLevels.HintWindowClass) Application->SetHintWindowClass(FLevels.HintWindowClass);
}

int TProgramStart::Run(const std::function<void()>& createForms, const char* defaultScreenPng)
{
    if (FStartError) {
        std::cerr << *FStartError << '\n';
        return 1;
    }
    try {
        createForms();
        Application->Run();
        if (!DisplayBackend().Interactive()) {
            WriteScreenPng(ScreenPngFileName(defaultScreenPng));
            // Ends as a person's close would, so the main form's close handlers run.
            if (TForm* main = Application->MainForm()) main->Close();
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}

TProgramStart::~TProgramStart()
{
    SetMessageBoxService(nullptr);
    SetDisplayBackend(nullptr);
    while (FLevelsStarted > 0) FLevels.Units[--FLevelsStarted].Finalize();
    FinalizeProgramUnits();
}
