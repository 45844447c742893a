#include "records/QNDBControls.h"

void InitializeQNDBControlsUnit()
{
    InitializeQNDBEditUnit();
    InitializeQNDBMemoUnit();
}

void FinalizeQNDBControlsUnit()
{
    FinalizeQNDBMemoUnit();
    FinalizeQNDBEditUnit();
}
