#pragma once

// The tab strip unit: the tab data, the strip and the notebook.
#include "controls/tabs/QNNotebook.h"
#include "controls/tabs/QNTabSetExt.h"
#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"

// Registers TTabObject, the published strip and the notebook with the class registry.
void InitializeQNTabsUnit();
void FinalizeQNTabsUnit();
