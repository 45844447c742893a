#pragma once

#include "platform/ui/Messages.h"

class TControl;

// The deferred free of a control without a window of its own (TControl::Release).
// The request goes through the thread's queue: the control is freed once the
// message loop has reached it and no message to the control's window tree is
// being handled any more, so the handlers on the stack return into a live
// control. A control freed another way meanwhile is forgotten.

// Queues Control's free; asking twice frees it once.
void FreeWhenLoopComesBack(TControl* control);

// The message loop calls it after each queued message, the deliveries when one closes.
void FreeReleasedControls(const TMsg* handled = nullptr);
