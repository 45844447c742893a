#pragma once

// The toolbar items: the pull-down buttons, the bar hint window and the bar
// lookup combo.
#include "records/QNdxBarHintWindow.h"
#include "records/QNdxBarUnit.h"
#include "records/QndxBarLookupCombo.h"
#include "records/dxPullDown2BarButton.h"
#include "records/dxPullDownBarButton.h"
