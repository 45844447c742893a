/*
 * Defines the value formats tied to a field. Name, data object and visibility come from the field
 * when the value field is a field, and from the base classes otherwise. The object variant also
 * carries an application object, copied by pointer with the format. Only the final class publishes
 * VisibilityInFormatControl.
 */
#include "records/viewformats/QNFieldValueViewFormat.h"

#include "records/fields/CustomQNField.h"
#include "records/fields/QNDBRecord.h"
#include "records/viewformats/ViewFormatProperties.h"

namespace {

const TPublishedProperties& ValueFormatProperties()
{
    static const TPublishedProperties properties { { VisibilityInFormatControlProperty() }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_STREAMABLE(TCustomQNFieldValueViewFormat, TCustomObjectValueViewFormat)
KELVO_DEFINE_STREAMABLE(TCustomQNFieldObjectValueViewFormat, TCustomQNFieldValueViewFormat)
KELVO_DEFINE_STREAMABLE_WITH_PROPERTIES(
    TQNFieldObjectValueViewFormat, TCustomQNFieldObjectValueViewFormat, ValueFormatProperties)

TCustomQNField* TCustomQNFieldValueViewFormat::GetValueQNField() const { return As<TCustomQNField>(GetValueField()); }

String TCustomQNFieldValueViewFormat::GetName() const
{
    const TCustomQNField* field = GetValueQNField();
    return field ? field->GetName() : inherited::GetName();
}

TObject* TCustomQNFieldValueViewFormat::GetDataObject() const
{
    const TCustomQNField* field = GetValueQNField();
    // A field without a record gives null here, not the inherited data object.
    return field ? field->Record() : inherited::GetDataObject();
}

bool TCustomQNFieldValueViewFormat::GetVisible() const
{
    const TCustomQNField* field = GetValueQNField();
    // A value field that is not a field, such as a control, leaves only the inherited visibility.
    return inherited::GetVisible() && (!field || field->GetVisible());
}

void TCustomQNFieldObjectValueViewFormat::CopyTo(TStreamableObject*& dest) const
{
    inherited::CopyTo(dest);
    // Pointer copy only: both formats then refer to the same unowned object.
    static_cast<TCustomQNFieldObjectValueViewFormat&>(*dest).FValueObject = FValueObject;
}
