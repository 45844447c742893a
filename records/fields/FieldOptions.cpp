/*
 * Setters for a field's option bits and display sizes. Each one compares first, stores the new
 * value, then asks the bound controls to refresh. ChangeOption is the shared path for option bits.
 * Column widths stored as zero fall back to DisplayWidth, and a zero tree width falls back to the
 * column width.
 */
#include "records/fields/CustomQNField.h"

#include "records/fields/DisplayedFieldsGeneration.h"

#include <algorithm>

// Option and property setters: each refreshes the bound controls once, and only
// when the value changes; the visual ones refresh the controls' properties, the
// ones that change what a control shows refresh its value.

namespace {

constexpr Integer MaxNumericLength = 1024;

} // namespace

void TCustomQNField::ChangeOption(Cardinal bit, bool value, bool onlyProps)
{
    // An equal value returns before any refresh, so setting the same value again costs nothing.
    if (HasOption(bit) == value) return;
    SetOption(bit, value);
    RefreshControls(onlyProps, false, false);
}

void TCustomQNField::SetReadOnly(bool value) { ChangeOption(foReadOnly, value, true); }
void TCustomQNField::SetEnabled(bool value) { ChangeOption(foEnabled, value, true); }
void TCustomQNField::SetRequired(bool value) { ChangeOption(foRequired, value, true); }
void TCustomQNField::SetCalculated(bool value) { ChangeOption(foCalculated, value, true); }
void TCustomQNField::SetVisible(bool value) { ChangeShownOption(foVisible, value); }
void TCustomQNField::SetColumnVisible(bool value) { ChangeShownOption(foColumnVisible, value); }

// The records' displayed-field lists follow.
void TCustomQNField::ChangeShownOption(Cardinal bit, bool value)
{
    if (HasOption(bit) == value) return;
    // The displayed-field lists are told before the bit changes and before the controls refresh.
    DisplayedFieldsChanged();
    ChangeOption(bit, value, true);
}

// The hide options are applied by the controls of a running form only.
void TCustomQNField::SetHideContrtolsIfEmpty(bool value)
{
    if (HasOption(foHideContrtolsIfEmpty) == value) return;
    SetOption(foHideContrtolsIfEmpty, value);
    // While loading or designing, only the bit is stored.
    if (!IsLoading() && !IsDesigning()) RefreshProps();
}

void TCustomQNField::SetHideContrtolsIfDefaultValue(bool value)
{
    if (HasOption(foHideContrtolsIfDefaultValue) == value) return;
    SetOption(foHideContrtolsIfDefaultValue, value);
    if (!IsLoading() && !IsDesigning()) RefreshProps();
}

void TCustomQNField::SetErrorColor(TColor value)
{
    if (value == FErrorColor) return;
    FErrorColor = value;
    RefreshProps();
}

void TCustomQNField::SetBtnStyle(TBtnStyleAll value)
{
    if (value == FBtnStyle) return;
    FBtnStyle = value;
    RefreshProps();
}

void TCustomQNField::SetAlignment(TAlignmentEx value)
{
    if (value == FAlignment) return;
    FAlignment = value;
    RefreshValues();
}

void TCustomQNField::SetMaxLength(Integer value)
{
    // Negative lengths become 0, and numeric types are capped at 1024, so 5000 becomes 1024. The
    // compare comes after clamping, so a value clamped to the stored one does not refresh.
    value = std::max(value, 0);
    if (IsNumericDataType(GetDataType())) value = std::min(value, MaxNumericLength);
    if (value == FMaxLength) return;
    FMaxLength = value;
    RefreshValues();
}

void TCustomQNField::SetDisplayLength(Integer value)
{
    value = std::max(value, 0);
    if (value == FDisplayLength) return;
    FDisplayLength = value;
    RefreshValues();
}

Integer TCustomQNField::GetTabDisplayLength() const
{
    if (IsInherited(io_TabDisplayLength)) {
        TReadThroughScope scope(*this);
        return FSourceField->GetTabDisplayLength();
    }
    // A stored 0 means the field has no width of its own, and DisplayWidth is used instead.
    return FTabDisplayLength >= 1 ? FTabDisplayLength : DisplayWidth();
}

Integer TCustomQNField::GetBaseColumnWidth() const
{
    // Shares io_TabDisplayLength with the column width, so both are read through the same source.
    if (IsInherited(io_TabDisplayLength)) {
        TReadThroughScope scope(*this);
        return FSourceField->GetBaseColumnWidth();
    }
    return FBaseColumnWidth >= 1 ? FBaseColumnWidth : DisplayWidth();
}

// The column width and the base width it is fitted from.
void TCustomQNField::SetTabDisplayLength(Integer value)
{
    value = std::max(value, 0);
    // Returns early only when both widths already equal the value; otherwise both are set.
    if (value == FTabDisplayLength && value == FBaseColumnWidth) return;
    FTabDisplayLength = value;
    FBaseColumnWidth = value;
    RefreshValues();
}

void TCustomQNField::SetColumnWidth(Integer value)
{
    value = std::max(value, 0);
    // Changes only the shown width and keeps the base width it is fitted from.
    if (value == FTabDisplayLength) return;
    FTabDisplayLength = value;
    RefreshValues();
}

Integer TCustomQNField::GetTreeDisplayLength() const
{
    // A tree width of 0 falls back to GetTabDisplayLength, so tree 0 with column 20 gives 20.
    return FTreeDisplayLength < 1 ? GetTabDisplayLength() : FTreeDisplayLength;
}

// Only stores the value; no controls are refreshed.
void TCustomQNField::SetTreeDisplayLength(Integer value) { FTreeDisplayLength = std::max(value, 0); }

void TCustomQNField::SetTabPictureWidth(Integer value)
{
    value = std::max(value, 0);
    if (value == FTabPictureWidth) return;
    FTabPictureWidth = value;
    RefreshValues();
}

void TCustomQNField::SetDisplayStyle(TDisplayStyle value)
{
    if (value == FDisplayStyle) return;
    FDisplayStyle = value;
    RefreshValues();
}

void TCustomQNField::SetTabTextDisplayStyle(TFieldTextExtDisplayStyle value)
{
    if (value == FTabTextDisplayStyle) return;
    FTabTextDisplayStyle = value;
    RefreshValues();
}
