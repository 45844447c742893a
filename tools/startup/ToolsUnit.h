#pragma once

#include "platform/rtl/Types.h"

class TFont;
class TImageList;

// Program-wide switches of the services unit, set by its initialisation.
extern bool ListWindowColors;        // list and combo controls: selected-item font colour
extern String LocaleDecimalSeparator; // the user locale's, "." when the locale gives none
extern Integer PullDownDelay;        // ms, toolbar pull-down buttons' press-and-hold timer
// Program-wide objects of the services unit; nullptr outside its initialisation.
extern TFont* EditorFont;            // Courier New 10 pt bold, Central European: the text editor's memo
extern TImageList* DragImageList;    // empty; the tab strip sizes and uses it

// The services unit's initialisation and finalisation (called from the unit list).
void InitializeToolsUnit();
void FinalizeToolsUnit();
