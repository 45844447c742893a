#pragma once

#include "platform/rtl/Types.h"

class TWinControl;

// The library's F1 convention: F1 goes to the shared help handler and is
// swallowed (Key becomes 0). True when Key was F1.
bool TakeHelpKey(TWinControl& control, Word& key);
