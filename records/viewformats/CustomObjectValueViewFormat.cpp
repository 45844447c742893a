#include "records/viewformats/CustomObjectValueViewFormat.h"

#include "objects/ObjectStream.h"
#include "records/fields/CustomQNField.h"
#include "records/viewformats/ObjectCaptions.h"

KELVO_DEFINE_STREAMABLE(TCustomObjectValueViewFormat, TCustomItemViewFormat)

void TCustomObjectValueViewFormat::Store(TObjectStream& writer)
{
    inherited::Store(writer);
    writer.WriteZeroByte();
    if (auto* field = As<TCustomQNField>(FValueField)) field->StoreValueFor(writer, GetValueObject());
    writer.WriteZeroByte();
}

// A typed value starts with a type byte that is never 0, so a 0 where the value
// would start is the closing byte of a form stored without a field.
void TCustomObjectValueViewFormat::Load(TObjectStream& reader)
{
    inherited::Load(reader);
    Byte flag = 0;
    reader.ReadByte(flag);
    const Integer valueStart = reader.GetPosition();
    Byte next = 0;
    reader.ReadByte(next);
    if (next == 0) return;
    reader.SetPosition(valueStart);
    if (auto* field = As<TCustomQNField>(FValueField))
        field->LoadValueFor(reader, GetValueObject());
    else
        TCustomQNField::SkipTypedValue(reader);
    reader.ReadByte(flag);
}

String TCustomObjectValueViewFormat::GetCaption() const
{
    String caption;
    return DescribedObjectCaption(FValueField, caption) ? caption : inherited::GetCaption();
}

String TCustomObjectValueViewFormat::GetHint() const
{
    String hint;
    return DescribedObjectHint(FValueField, hint) ? hint : inherited::GetHint();
}

void TCustomObjectValueViewFormat::CopyTo(TStreamableObject*& dest) const
{
    inherited::CopyTo(dest);
    static_cast<TCustomObjectValueViewFormat&>(*dest).FValueField = FValueField;
}
