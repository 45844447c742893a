/*
 * Gathers the headers of the field-bound controls and declares the functions that start and stop
 * their units together.
 */
#pragma once

// The field-bound controls.
#include "records/dbcontrols/QNDBCheckBox.h"
#include "records/dbcontrols/QNDBCheckBoxGroup.h"
#include "records/dbcontrols/QNDBComboBox.h"
#include "records/dbcontrols/QNDBEdit.h"
#include "records/dbcontrols/QNDBExtCheckBox.h"
#include "records/dbcontrols/QNDBLookUpComboBox.h"
#include "records/dbcontrols/QNDBMemo.h"
#include "records/dbcontrols/QNDBRadioButton.h"
#include "records/dbcontrols/QNDBRadioGroup.h"
#include "records/dbcontrols/QNDBStaticControls.h"
#include "records/dbcontrols/QNDBTrackBar.h"

// Makes the bound controls creatable by name.
void InitializeQNDBControlsUnit();
// Undoes InitializeQNDBControlsUnit.
void FinalizeQNDBControlsUnit();
