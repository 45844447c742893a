#pragma once

#include "platform/rtl/Types.h"
#include "platform/ui/Messages.h"

class TWinControl;

// The messages being handled right now, innermost last: a handler that runs a
// nested message loop (ProcessMessages, a modal form) keeps its delivery open
// while the loop hands out others. A control freed by Release waits until no
// delivery to its window or to one below it is open any more, so the handlers
// on the stack return into a live control.

// Opens a delivery to Handle for its lifetime; closing it frees the released
// controls that no longer wait for anything.
class TDeliveryScope {
public:
    explicit TDeliveryScope(HWND handle);
    ~TDeliveryScope();
    TDeliveryScope(const TDeliveryScope&) = delete;
    TDeliveryScope& operator=(const TDeliveryScope&) = delete;
};

// How many open deliveries go to Control's window or to a window below it.
Integer OpenDeliveries(const TWinControl& control);

// Frees Control as soon as none of those deliveries is open (at once when none
// is). A control that goes another way meanwhile is forgotten.
void FreeWhenDeliveriesClose(TWinControl* control);
