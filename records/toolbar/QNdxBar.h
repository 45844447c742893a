#pragma once

// The toolbar items: the pull-down buttons, the bar hint window and the bar
// lookup combo.
#include "records/toolbar/QNdxBarHintWindow.h"
#include "records/toolbar/QNdxBarUnit.h"
#include "records/toolbar/QndxBarLookupCombo.h"
#include "records/toolbar/dxPullDown2BarButton.h"
#include "records/toolbar/dxPullDownBarButton.h"
