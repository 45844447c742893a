#include "records/QNDBControls.h"

void InitializeQNDBControlsUnit()
{
    InitializeQNDBEditUnit();
    InitializeQNDBMemoUnit();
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
    FinalizeQNDBMemoUnit();
    FinalizeQNDBEditUnit();
}
