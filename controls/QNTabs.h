#pragma once

// The tab strip unit: the tab data and the strip.
#include "controls/QNTabSetExt.h"
#include "controls/TabObject.h"
#include "controls/Tabs.h"

// Registers TTabObject and the published strip with the class registry.
void InitializeQNTabsUnit();
void FinalizeQNTabsUnit();
