/*
 * Turns a live-object id into a popup menu's HelpContext. An id above Integer's maximum becomes 0
 * so it is never truncated.
 */
#include "controls/edits/PopupMenuHelpContext.h"

#include "platform/stdctrls/Menus.h"
#include "platform/ui/Controls.h"

#include <limits>

Integer HelpContextOfLiveId(TLiveObjectId id)
{
    return id <= static_cast<TLiveObjectId>(std::numeric_limits<Integer>::max()) ? static_cast<Integer>(id) : 0;
}

void GivePopupMenuLiveId(TControl& control, TLiveObjectId id)
{
    if (auto* menu = As<TPopupMenu>(control.GetPopupMenu())) menu->HelpContext = HelpContextOfLiveId(id);
}
