#pragma once

// The bound controls that only show their field, and the tab strip.
#include "records/QNDBBevel.h"
#include "records/QNDBBitBtn.h"
#include "records/QNDBCaptionLabel.h"
#include "records/QNDBGroupBox.h"
#include "records/QNDBImage.h"
#include "records/QNDBLabel.h"
#include "records/QNDBNotebook.h"
#include "records/QNDBPanel.h"
#include "records/QNDBShape.h"
#include "records/QNDBSpeedButton.h"
#include "records/QNDBTabSetExt.h"

// Makes the published ones creatable by name.
void InitializeQNDBStaticControlsUnit();
void FinalizeQNDBStaticControlsUnit();
