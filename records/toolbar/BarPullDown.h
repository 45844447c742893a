#pragma once

#include "tools/pick/PickEvents.h"

class TdxBarItemControl;

// Hands Control's pull-down to Handler: Sender is the item, the text the caption
// the control shows and the rectangle the control's on the screen. Neither the
// handler nor its control need outlive the call.
void RunBarPullDown(const TdxBarItemControl& control, const TQNPullDownEvent& handler);
