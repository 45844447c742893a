#pragma once

// The bound controls that only show their field, and the tab strip.
#include "records/dbcontrols/QNDBBevel.h"
#include "records/dbcontrols/QNDBBitBtn.h"
#include "records/dbcontrols/QNDBCaptionLabel.h"
#include "records/dbcontrols/QNDBGroupBox.h"
#include "records/dbcontrols/QNDBImage.h"
#include "records/dbcontrols/QNDBLabel.h"
#include "records/dbcontrols/QNDBNotebook.h"
#include "records/dbcontrols/QNDBPanel.h"
#include "records/dbcontrols/QNDBShape.h"
#include "records/dbcontrols/QNDBSpeedButton.h"
#include "records/dbcontrols/QNDBTabSetExt.h"

// Makes the published ones creatable by name.
void InitializeQNDBStaticControlsUnit();
void FinalizeQNDBStaticControlsUnit();
