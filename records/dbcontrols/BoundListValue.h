#pragma once

#include "platform/rtl/Types.h"

class TCustomLookUp;
class TCustomQNField;

// How the list and combo boxes move a field's value to and from a list position
// under the field's ValueMode vmItemIndex or vmItemId. LookUp is the list whose
// ids vmItemId stores; without one a position is stored as it stands.

// The field's lookup list; nullptr when it has none.
TCustomLookUp* FieldLookUpList(const TCustomQNField& field);

// The position the field's value names among Count entries; -1 for no value,
// one outside 0 .. Count - 1, or an id the lookup does not know.
Integer ListPositionOfValue(const TCustomQNField& field, const TCustomLookUp* lookUp, Integer count);

// Stores Index as the field's value; no position (-1), or one beyond the lookup,
// stores an empty text.
void StoreListPosition(TCustomQNField& field, const TCustomLookUp* lookUp, Integer index);

// Writes a choice back: vmDefault stores Text, the other modes Index as
// StoreListPosition does.
void StoreListChoice(TCustomQNField& field, const TCustomLookUp* lookUp, Integer index, const String& text);

// Whether the field's ValueMode stores a position or an id rather than a text.
bool StoresListPosition(const TCustomQNField& field);

// Shows in Control (a combo or list box) the position that the field's value
// names among Count entries; no position shows no choice and an empty text.
template <typename TListControl>
void ShowListPosition(TListControl& control, const TCustomQNField& field, const TCustomLookUp* lookUp, Integer count)
{
    const Integer index = ListPositionOfValue(field, lookUp, count);
    control.SetItemIndex(index);
    if (index < 0) control.SetText({});
}
