// The program's main block.
#include "platform/os/CommandLine.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Application.h"
#include "tools/ProgramUnits.h"
#include "tools/Startup.h"
#include "tools/program/FMain.h"

#include <iostream>

int main(int argc, char** argv)
{
    SetCommandLine(argc, argv);
    int exitCode = 0;
    try {
        InitializeProgramUnits();
        InitApplication(false);
        Application->Initialize();
        Application->CreateForm(F_Main);
        Application->Run();
    } catch (const Exception& error) {
        std::cerr << error.what() << '\n';
        exitCode = 1;
    }
    FinalizeProgramUnits();
    return exitCode;
}
