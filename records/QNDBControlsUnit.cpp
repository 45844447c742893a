/*
 * Starts and stops each field-bound control unit whose header QNDBControls.h includes, one call
 * per unit.
 */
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
    InitializeQNDBStaticControlsUnit();
    InitializeQNDBTrackBarUnit();
}

void FinalizeQNDBControlsUnit()
{
    // The units stop in the reverse of their start order, so each one is finalized before every
    // unit that was started ahead of it.
    FinalizeQNDBTrackBarUnit();
    FinalizeQNDBStaticControlsUnit();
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
