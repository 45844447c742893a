/*
 * Keeps one process-wide counter that DisplayedFieldsChanged advances and
 * DisplayedFieldsGeneration reads.
 */
#include "records/fields/DisplayedFieldsGeneration.h"

namespace {

UInt64 DisplayedFieldsCount = 0;

} // namespace

UInt64 DisplayedFieldsGeneration() { return DisplayedFieldsCount; }

void DisplayedFieldsChanged() { ++DisplayedFieldsCount; }
