/*
 * Turns the lookup field's integer into text. ValueText finds the item at LookUpItemIndex and
 * returns the text that LookUpReturnStr names, formatting numbers through NumberText and item
 * texts through ItemText. GetAsString asks for edit-form numbers with formatted texts, while
 * GetValueText asks for the display or edit form of both. A value outside the list shows as a
 * number only when AcceptNotLookUpValues is set.
 */
#include "records/lookups/LookUpField.h"

#include "platform/rtl/FloatConversions.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "tools/numbers/NumberFormat.h"

String TCustomLookUpField::NumberText(Integer value, bool display) const
{
    if (display) {
        const String format = GetDisplayFormat();
        // For display, the display format applies only to a held value; a null value prints as a
        // plain integer.
        return !IsNull() && !format.empty() ? FormatFloat(format, value) : IntToNumText(value, 0);
    }
    // In edit form a null value ignores the edit format too.
    if (IsNull()) return IntToNumText(value, 0);
    const String format = GetEditFormat();
    return format.empty() ? IntToNumText(value, 0) : FormatFloat(format, value);
}

String TCustomLookUpField::ItemText(const String& text, bool formatted) const
{
    const String format = GetDisplayFormat();
    return formatted && !format.empty() ? FormatValue(format, text) : text;
}

String TCustomLookUpField::ValueText(bool displayNumbers, bool formatTexts) const
{
    const Integer value = GetAsInteger();
    const TCustomLookUp* list = LookUpList();
    // An item whose id is the marker is still shown.
    if (IsNull() && (!list || GetValueMode() == vmItemIndex || list->IndexOfId(value) < 0)) return String();
    if (!list) return NumberText(value, displayNumbers);
    const Integer index = LookUpItemIndex();
    if (index < 0 || index >= list->GetCount())
        return AcceptNotLookUpValues ? NumberText(value, displayNumbers) : ItemText(String(), formatTexts);
    const TCustomLookUpItem& item = *list->GetItem(index);
    switch (LookUpReturnStr) {
    case rsCaption: return ItemText(item.GetCaption(), formatTexts);
    case rsHint: return ItemText(item.GetHint(), formatTexts);
    case rsId: return NumberText(item.GetId(), displayNumbers);
    case rsIdStr: return ItemText(item.GetIdStr(), formatTexts);
    // rsNo names no text, so the result is empty.
    case rsNo: break;
    }
    return String();
}

String TCustomLookUpField::GetAsString() const { return ValueText(false, true); }

void TCustomLookUpField::GetValueText(String& text, bool display) const
{
    text = ValueText(display, display);
    if (display) {
        if (DisplayWidth() > 0) text = AlignToWidth(text, DisplayWidth());
        return;
    }
    // In edit form, a value that came from the default yields an empty text.
    if (HasStateBit(fsValueIsDefault)) text.clear();
}
