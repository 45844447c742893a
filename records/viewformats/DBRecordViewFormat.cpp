/*
 * Publishes Visibility and VisibilityInFormatControl for the record's format and hides the format
 * along with the record it describes.
 */
#include "records/viewformats/DBRecordViewFormat.h"

#include "records/fields/QNDBRecord.h"
#include "records/viewformats/ViewFormatProperties.h"

namespace {

const TPublishedProperties& RecordFormatProperties()
{
    static const TPublishedProperties properties { { VisibilityProperty(), VisibilityInFormatControlProperty() }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_STREAMABLE_WITH_PROPERTIES(TDBRecordViewFormat, TCustomObjectViewVisibilityFormat, RecordFormatProperties)

TCustomQNDBRecord* TDBRecordViewFormat::GetDescribedRecord() const { return As<TCustomQNDBRecord>(GetObject()); }

bool TDBRecordViewFormat::GetVisible() const
{
    const TCustomQNDBRecord* record = GetDescribedRecord();
    // With no record described, whether null or some other object, only the inherited visibility
    // counts.
    return inherited::GetVisible() && (!record || record->GetVisible());
}
