#pragma once

// The field-bound controls.
#include "records/QNDBComboBox.h"
#include "records/QNDBEdit.h"
#include "records/QNDBLookUpComboBox.h"
#include "records/QNDBMemo.h"
#include "records/QNDBStaticControls.h"
#include "records/QNDBTrackBar.h"

// Makes the bound controls creatable by name.
void InitializeQNDBControlsUnit();
void FinalizeQNDBControlsUnit();
