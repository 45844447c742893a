#pragma once

// The tab strip unit: the tab data, the strip and the notebook.
#include "controls/QNNotebook.h"
#include "controls/QNTabSetExt.h"
#include "controls/TabObject.h"
#include "controls/Tabs.h"

// Registers TTabObject, the published strip and the notebook with the class registry.
void InitializeQNTabsUnit();
void FinalizeQNTabsUnit();
