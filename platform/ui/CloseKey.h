#pragma once

#include "platform/ui/MessageQueue.h"

// Alt+F4 closes the active form, whatever control has the focus: after an
// Alt+F4 key down has been dispatched, its form gets WM_SYSCOMMAND with SC_CLOSE.

// The message loop's step after dispatching Msg; does nothing for other messages.
void CloseFormAfterKey(const TMsg& msg);
