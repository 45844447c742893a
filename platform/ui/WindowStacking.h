#pragma once

#include "platform/ui/Messages.h"

#include <vector>

class TWinControl;

// The z-order of the top-level windows. Windows with WS_EX_TOPMOST lie above
// all others. Within each layer, forms lie in the order they were made with the
// active form above its peers, and other windows (pop-ups, hint windows) above
// the forms, in the order they were made or last brought to the top.

// The visible top-level windows, bottom first.
std::vector<TWinControl*> TopLevelWindowsBottomUp();
// Puts a top-level window that is not a form above (or below) the other windows
// of its layer; forms keep the order of their activation.
void RaiseTopLevelWindow(HWND handle);
void LowerTopLevelWindow(HWND handle);
