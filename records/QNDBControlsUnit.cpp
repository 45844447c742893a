#include "records/QNDBControls.h"

void InitializeQNDBControlsUnit()
{
    InitializeQNDBEditUnit();
    InitializeQNDBMemoUnit();
    InitializeQNDBComboBoxUnit();
    InitializeQNDBLookUpComboBoxUnit();
    InitializeQNDBStaticControlsUnit();
    InitializeQNDBTrackBarUnit();
}

void FinalizeQNDBControlsUnit()
{
    FinalizeQNDBTrackBarUnit();
    FinalizeQNDBStaticControlsUnit();
    FinalizeQNDBLookUpComboBoxUnit();
    FinalizeQNDBComboBoxUnit();
    FinalizeQNDBMemoUnit();
    FinalizeQNDBEditUnit();
}
