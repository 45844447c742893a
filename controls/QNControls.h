#pragma once

// The static, list and combo controls of the library: panels, group box,
// labels, speed button, list and combo box bases and the item colours.
#include "controls/lists/ItemColors.h"
#include "controls/lists/QNCustomComboBox.h"
#include "controls/lists/QNCustomListBox.h"
#include "controls/static/CustomQNGroupBox.h"
#include "controls/static/CustomQNLabel.h"
#include "controls/static/QNPanel.h"
#include "controls/static/QNSpeedButton.h"

// The published classes of QNControls and QNShape become creatable by name, so
// form resources can hold them.
void InitializeQNControlsUnit();
void FinalizeQNControlsUnit();
