/*
 * Links a field to a source field and keeps the options it takes from that source.
 */
#include "records/CustomQNField.h"

// TODO(inheritance): copies from the source field, to be completed.
void TCustomQNField::InheritFromSource() {}
bool TCustomQNField::IsInherited(TInherOption option) const
{
    // A field set as its own source inherits nothing, and neither does one that is reading
    // through.
    return !FReadingThrough && FSourceField && FSourceField != this && FInherOptions.Contains(option);
}
void TCustomQNField::SetSourceField(TCustomQNField* value) { FSourceField = value; }
void TCustomQNField::SetInherOptions(TInherOptions value) { FInherOptions = value; }
void TCustomQNField::SetInherEventOptions(TInherEventOptions value) { FInherEventOptions = value; }
