#include "records/QNDBControls.h"

void InitializeQNDBControlsUnit()
{
    InitializeQNDBEditUnit();
    InitializeQNDBMemoUnit();
    InitializeQNDBComboBoxUnit();
    InitializeQNDBLookUpComboBoxUnit();
}

void FinalizeQNDBControlsUnit()
{
    FinalizeQNDBLookUpComboBoxUnit();
    FinalizeQNDBComboBoxUnit();
    FinalizeQNDBMemoUnit();
    FinalizeQNDBEditUnit();
}
