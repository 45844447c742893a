#include "records/viewformats/CustomObjectValueViewFormat.h"

#include "objects/ObjectStream.h"
#include "records/fields/CustomQNField.h"
#include "records/viewformats/ObjectCaptions.h"

KELVO_DEFINE_STREAMABLE(TCustomObjectValueViewFormat, TCustomItemViewFormat)

namespace {

// The first byte of a value that a reader without the field could not pass by its
// type alone (a string field's stored DefaultValue after it): a LongWord byte count
// follows, then the value. The plain form has a 0 there.
constexpr Byte MeasuredValueFlag = 1;

} // namespace

void TCustomObjectValueViewFormat::Store(TObjectStream& writer)
{
    inherited::Store(writer);
    auto* field = As<TCustomQNField>(FValueField);
    if (field && !field->StoresTypedValueOnly()) {
        writer.WriteByte(MeasuredValueFlag);
        const Integer countAt = writer.GetPosition();
        writer.WriteLongWord(0);
        field->StoreValueFor(writer, GetValueObject());
        const Integer end = writer.GetPosition();
        writer.SetPosition(countAt);
        writer.WriteLongWord(static_cast<LongWord>(end - countAt - 4));
        writer.SetPosition(end);
    } else {
        writer.WriteZeroByte();
        if (field) field->StoreValueFor(writer, GetValueObject());
    }
    writer.WriteZeroByte();
}

// A typed value starts with a type byte that is never 0, so a 0 where the value
// would start is the closing byte of a form stored without a field.
void TCustomObjectValueViewFormat::Load(TObjectStream& reader)
{
    inherited::Load(reader);
    Byte flag = 0;
    reader.ReadByte(flag);
    if (flag == MeasuredValueFlag) {
        LoadMeasuredValue(reader);
        reader.ReadByte(flag);
        return;
    }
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

// The value's own bytes end where its count says, whatever the field reads of them.
void TCustomObjectValueViewFormat::LoadMeasuredValue(TObjectStream& reader)
{
    LongWord count = 0;
    reader.ReadLongWord(count);
    reader.CheckCount(count, 1);
    const Integer start = reader.GetPosition();
    if (auto* field = As<TCustomQNField>(FValueField)) field->LoadValueFor(reader, GetValueObject());
    reader.SetPosition(start + static_cast<Integer>(count));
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
