/*
 * Setters for the field's flags, lengths and display styles. The boolean properties go through
 * SetOption with their option flag. Visible and ColumnVisible go to the base class, and the rest
 * store the value straight into their member.
 */
#include "records/CustomQNField.h"

// TODO(texts): option and length setters, to be completed.
void TCustomQNField::SetReadOnly(bool value) { SetOption(foReadOnly, value); }
void TCustomQNField::SetEnabled(bool value) { SetOption(foEnabled, value); }
void TCustomQNField::SetRequired(bool value) { SetOption(foRequired, value); }
void TCustomQNField::SetCalculated(bool value) { SetOption(foCalculated, value); }
void TCustomQNField::SetHideContrtolsIfEmpty(bool value) { SetOption(foHideContrtolsIfEmpty, value); }
void TCustomQNField::SetHideContrtolsIfDefaultValue(bool value) { SetOption(foHideContrtolsIfDefaultValue, value); }
void TCustomQNField::SetVisible(bool value) { inherited::SetVisible(value); }
void TCustomQNField::SetColumnVisible(bool value) { inherited::SetColumnVisible(value); }
void TCustomQNField::SetErrorColor(TColor value) { FErrorColor = value; }
void TCustomQNField::SetBtnStyle(TBtnStyleAll value) { FBtnStyle = value; }
void TCustomQNField::SetAlignment(TAlignmentEx value) { FAlignment = value; }
void TCustomQNField::SetMaxLength(Integer value) { FMaxLength = value; }
void TCustomQNField::SetDisplayLength(Integer value) { FDisplayLength = value; }
// GetTabDisplayLength and GetBaseColumnWidth read separate members, which SetTabDisplayLength
// writes together.
Integer TCustomQNField::GetTabDisplayLength() const { return FTabDisplayLength; }
// Both members take the value, so the base column width follows the last tab display length;
// setting 12 makes both 12.
void TCustomQNField::SetTabDisplayLength(Integer value) { FTabDisplayLength = FBaseColumnWidth = value; }
Integer TCustomQNField::GetBaseColumnWidth() const { return FBaseColumnWidth; }
Integer TCustomQNField::GetTreeDisplayLength() const { return FTreeDisplayLength; }
void TCustomQNField::SetTreeDisplayLength(Integer value) { FTreeDisplayLength = value; }
void TCustomQNField::SetTabPictureWidth(Integer value) { FTabPictureWidth = value; }
void TCustomQNField::SetDisplayStyle(TDisplayStyle value) { FDisplayStyle = value; }
void TCustomQNField::SetTabTextDisplayStyle(TFieldTextExtDisplayStyle value) { FTabTextDisplayStyle = value; }
