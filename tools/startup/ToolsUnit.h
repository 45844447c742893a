#pragma once

#include "platform/rtl/Types.h"

// Program-wide switches of the services unit, set by its initialisation.
extern bool ListWindowColors;        // list and combo controls: selected-item font colour
extern String LocaleDecimalSeparator; // the user locale's, "." when the locale gives none
extern Integer PullDownDelay;        // ms, toolbar pull-down buttons' press-and-hold timer

// The services unit's initialisation and finalisation (called from the unit list).
void InitializeToolsUnit();
void FinalizeToolsUnit();
