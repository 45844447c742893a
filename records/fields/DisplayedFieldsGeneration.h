#pragma once

#include "platform/rtl/Types.h"

// Moves on with every change that can change which fields a record displays: a
// field's or a record's visibility, the order of a record's fields, the outputs
// of a field's format. A record's displayed-field lists built at an earlier
// count are stale, whichever record the change was made in (a field format may
// follow the visibility of a field of another record).
UInt64 DisplayedFieldsGeneration();
void DisplayedFieldsChanged();
