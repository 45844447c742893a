#pragma once

// The field-bound controls.
#include "records/QNDBCheckBox.h"
#include "records/QNDBCheckBoxGroup.h"
#include "records/QNDBComboBox.h"
#include "records/QNDBEdit.h"
#include "records/QNDBExtCheckBox.h"
#include "records/QNDBLookUpComboBox.h"
#include "records/QNDBMemo.h"
#include "records/QNDBRadioButton.h"
#include "records/QNDBRadioGroup.h"
#include "records/QNDBStaticControls.h"
#include "records/QNDBTrackBar.h"

// Makes the bound controls creatable by name.
void InitializeQNDBControlsUnit();
void FinalizeQNDBControlsUnit();
