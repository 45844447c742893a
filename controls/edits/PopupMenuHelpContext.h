#pragma once

#include "platform/classes/LiveObjects.h"
#include "platform/rtl/Types.h"

class TControl;

// The HelpContext that stands for a live object: its id, or 0 when the id does
// not fit.
Integer HelpContextOfLiveId(TLiveObjectId id);

// An entry control hands its popup menu (when it has one) its live-object id as
// the menu's HelpContext, so a host can find the control again; never an address.
void GivePopupMenuLiveId(TControl& control, TLiveObjectId id);
