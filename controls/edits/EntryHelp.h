#pragma once

#include "tools/pick/PickEvents.h"

#include <functional>

class TWinControl;

// The help operation of edits and memos. The outermost parent's HelpContext is
// 0 meanwhile, so the platform's help does not answer for the same F1. A
// ReadOnly control only shows its hint's help. Otherwise OnHelp gets the pick
// handler and the text; without it the hint's help is shown, and without a
// hint OpenLookUp may open a list (it answers whether it did). When OnHelp or
// the list took the request, the WM_HELP that follows is swallowed.
void RunEntryHelp(TWinControl& control, bool readOnly, const TQNHelpEvent& onHelp, const TSetTextEvent& pickHandler,
    const std::function<bool()>& openLookUp = {});
