#include "records/QNDBControls.h"

void InitializeQNDBControlsUnit()
{
    InitializeQNDBEditUnit();
    InitializeQNDBMemoUnit();
    InitializeQNDBComboBoxUnit();
    InitializeQNDBLookUpComboBoxUnit();
    InitializeQNDBCheckBoxUnit();
    InitializeQNDBExtCheckBoxUnit();
    InitializeQNDBRadioButtonUnit();
    InitializeQNDBRadioGroupUnit();
    InitializeQNDBCheckBoxGroupUnit();
}

void FinalizeQNDBControlsUnit()
{
    FinalizeQNDBCheckBoxGroupUnit();
    FinalizeQNDBRadioGroupUnit();
    FinalizeQNDBRadioButtonUnit();
    FinalizeQNDBExtCheckBoxUnit();
    FinalizeQNDBCheckBoxUnit();
    FinalizeQNDBLookUpComboBoxUnit();
    FinalizeQNDBComboBoxUnit();
    FinalizeQNDBMemoUnit();
    FinalizeQNDBEditUnit();
}
