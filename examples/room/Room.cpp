// A program on the framework: its main form from a resource, headless on request.
#include "examples/room/FRoom.h"
#include "platform/ui/Application.h"
#include "records/RecordUnits.h"
#include "tools/startup/ProgramStart.h"

int main(int argc, char** argv)
{
    TProgramStart program(argc, argv, FrameworkLevels());
    InitializeRoomUnit();
    const int exitCode = program.Run([] { Application->CreateForm(F_Room); }, "room.png");
    FinalizeRoomUnit();
    return exitCode;
}
