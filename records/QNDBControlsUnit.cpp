#include "records/QNDBControls.h"

void InitializeQNDBControlsUnit()
{
    InitializeQNDBEditUnit();
    InitializeQNDBMemoUnit();
    InitializeQNDBComboBoxUnit();
}

void FinalizeQNDBControlsUnit()
{
    FinalizeQNDBComboBoxUnit();
    FinalizeQNDBMemoUnit();
    FinalizeQNDBEditUnit();
}
