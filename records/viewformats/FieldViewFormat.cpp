/*
 * Creates, replaces and drops a field's visibility format, and answers the displayed tests that
 * combine the field's Visible flag with that format. A replacement detaches the record's links to
 * field formats before the old format goes, and rebuilds the record's format afterwards.
 */
#include "records/fields/CustomQNField.h"

#include "records/fields/DisplayedFieldsGeneration.h"
#include "records/fields/QNDBRecord.h"
#include "records/viewformats/QNFieldViewVisibilityFormat.h"

void TCustomQNField::SetHasViewFormat(bool value)
{
    if (value == GetHasViewFormat()) return;
    if (value) {
        // The new format describes this field; the record, when there is one, is told that a field
        // format now exists.
        FViewFormat.reset(new TQNFieldViewVisibilityFormat(this, -1, -1, 0));
        if (TCustomQNDBRecord* record = Record()) record->FieldFormatCreated();
        return;
    }
    ReplaceViewFormat(nullptr);
}

void TCustomQNField::SetViewFormat(std::unique_ptr<TQNFieldViewVisibilityFormat>&& value)
{
    // Only replaces an existing format, so SetHasViewFormat(true) has to come first. Passing back
    // the current format is ignored.
    if (!FViewFormat || value.get() == FViewFormat.get()) return;
    ReplaceViewFormat(std::move(value));
}

// A link of the record's format must never outlive the format it points to.
void TCustomQNField::ReplaceViewFormat(std::unique_ptr<TQNFieldViewVisibilityFormat> value)
{
    TCustomQNDBRecord* record = Record();
    if (record && FViewFormat) record->DetachFieldFormats();
    // The old format is unhooked from this field before the reset frees it.
    if (FViewFormat) FViewFormat->SetObject(nullptr);
    FViewFormat.reset(value.release());
    if (FViewFormat) FViewFormat->SetObject(this);
    // Fields of any record may follow this one's visibility.
    DisplayedFieldsChanged();
    if (record) record->RebuildViewFormat();
}

TPersistent* TCustomQNField::StoredViewFormat() const { return FViewFormat.get(); }

bool TCustomQNField::IsDisplayed() const
{
    // Without a format only the field's Visible flag counts, whatever the output.
    if (!FViewFormat) return GetVisible();
    return GetVisible() && FViewFormat->IsVisible(FViewFormat->GetDisplayDevice());
}

bool TCustomQNField::IsColumnDisplayed() const { return GetColumnVisible() && IsDisplayed(); }

bool TCustomQNField::IsDisplayedIn(TDisplayDevice output) const
{
    if (!FViewFormat) return GetVisible();
    return GetVisible() && FViewFormat->IsVisible(output);
}

bool TCustomQNField::IsShownAsColumn() const { return GetColumnVisible() && GetVisible(); }
