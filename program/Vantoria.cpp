// The program's main block.
#include "platform/ui/Application.h"
#include "program/FMain.h"
#include "records/RecordUnits.h"
#include "tools/startup/ProgramStart.h"

int main(int argc, char** argv)
{
    TProgramStart program(argc, argv, FrameworkLevels());
    return program.Run([] { Application->CreateForm(F_Main); }, "vantoria-screen.png");
}
