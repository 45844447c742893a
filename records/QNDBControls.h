#pragma once

// The field-bound controls.
#include "records/QNDBComboBox.h"
#include "records/QNDBEdit.h"
#include "records/QNDBLookUpComboBox.h"
#include "records/QNDBMemo.h"

// Makes the bound controls creatable by name.
void InitializeQNDBControlsUnit();
void FinalizeQNDBControlsUnit();
