#pragma once

// The static, list and combo controls of the library: panels, group box,
// labels, speed button, list and combo box bases and the item colours.
#include "controls/CustomQNGroupBox.h"
#include "controls/CustomQNLabel.h"
#include "controls/ItemColors.h"
#include "controls/QNCustomComboBox.h"
#include "controls/QNCustomListBox.h"
#include "controls/QNPanel.h"
#include "controls/QNSpeedButton.h"

// The published classes of QNControls and QNShape become creatable by name, so
// form resources can hold them.
void InitializeQNControlsUnit();
void FinalizeQNControlsUnit();
