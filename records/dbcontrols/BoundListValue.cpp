/*
 * Converts between a bound field's value and a position in a list or combo box.
 * ListPositionOfValue reads the value as a whole number through WholeValue. In vmItemId mode with
 * a lookup, it maps that number through the lookup's ids; otherwise the number is the position
 * itself. StoreListPosition goes the other way, and StoreListChoice chooses between it and a plain
 * text by StoresListPosition.
 */
#include "records/dbcontrols/BoundListValue.h"

#include "platform/rtl/Exceptions.h"
#include "records/fields/CustomQNField.h"
#include "records/lookups/CustomLookUp.h"

namespace {

// The field's value as a whole number; False when it has none or holds no number.
bool WholeValue(const TCustomQNField& field, Int64& value)
{
    if (field.IsNull()) return false;
    const Variant variant = field.GetAsVariant();
    if (VarIsClear(variant)) return false;
    try {
        value = variant.AsInt64();
    } catch (const Exception&) {
        return false;
    }
    // A field holding NoIntValue counts as having no value, so its position reads as -1.
    return value != NoIntValue;
}

} // namespace

TCustomLookUp* FieldLookUpList(const TCustomQNField& field)
{
    return dynamic_cast<TCustomLookUp*>(field.LookUpComponent());
}

bool StoresListPosition(const TCustomQNField& field) { return field.GetValueMode() != vmDefault; }

Integer ListPositionOfValue(const TCustomQNField& field, const TCustomLookUp* lookUp, Integer count)
{
    Int64 value = 0;
    if (!WholeValue(field, value)) return -1;
    if (lookUp && field.GetValueMode() == vmItemId) {
        // An id outside 32-bit range cannot be a lookup id, so it gives -1 rather than a wrapped
        // cast; for example 5000000000 gives -1.
        if (value < INT32_MIN || value > INT32_MAX) return -1;
        return lookUp->IndexOfId(static_cast<Integer>(value));
    }
    return value >= 0 && value < count ? static_cast<Integer>(value) : -1;
}

void StoreListPosition(TCustomQNField& field, const TCustomLookUp* lookUp, Integer index)
{
    if (index < 0) {
        field.SetText(String());
        return;
    }
    if (lookUp && field.GetValueMode() == vmItemId) {
        if (index >= lookUp->GetCount()) {
            field.SetText(String());
            return;
        }
        field.SetValue(Variant(lookUp->ItemId(index)));
        return;
    }
    field.SetValue(Variant(index));
}

void StoreListChoice(TCustomQNField& field, const TCustomLookUp* lookUp, Integer index, const String& text)
{
    if (StoresListPosition(field))
        StoreListPosition(field, lookUp, index);
    else
        field.SetText(text);
}
