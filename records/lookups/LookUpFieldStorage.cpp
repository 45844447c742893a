/*
 * Writes and reads the lookup field's 32-bit integer in object streams, XML and settings. The
 * stream, XML and settings writes put NoIntegerValue in place of the value whenever the field is
 * at its default, while the display stream writes the integer as it is shown. TDataLookUpField
 * appends DefaultValue after the typed value when StoreDefaultValue is set, and its reading and
 * skipping follow that same layout.
 */
#include "records/lookups/LookUpField.h"

#include "objects/ObjectStream.h"
#include "objects/XmlRecordForms.h"
#include "tools/startup/SettingsStores.h"

namespace {

// The settings value of a lookup field's integer.
constexpr char16_t LookUpFieldSettingsValue[] = u"V";
// The type byte that comes before the integer in both stream writes.
constexpr Byte LookUpFieldStreamType = 11;

} // namespace

void TCustomLookUpField::StoreToStream(TObjectStream& stream) const
{
    stream.WriteByte(LookUpFieldStreamType);
    stream.WriteInteger(IsDefaultValue() ? NoIntegerValue : GetAsInteger());
}

void TCustomLookUpField::StoreToXml(TXmlCursor& writer) const
{
    WriteXmlInteger(writer, GetName(), IsDefaultValue() ? NoIntegerValue : GetAsInteger());
}

void TCustomLookUpField::StoreDisplayToStream(TObjectStream& stream) const
{
    stream.WriteByte(LookUpFieldStreamType);
    stream.WriteInteger(GetAsInteger());
}

void TCustomLookUpField::LoadFromSettings(const String& section, Byte storeIndex)
{
    // Without a stored value the field keeps its current one, and the read itself falls back on
    // GetAsInteger.
    if (!HasStoredSetting(section, LookUpFieldSettingsValue, storeIndex)) return;
    SetAsInteger(ReadSettingInteger(section + u"\\" + GetName(), LookUpFieldSettingsValue, storeIndex, GetAsInteger()));
}

void TCustomLookUpField::SaveToSettings(const String& section, Byte storeIndex) const
{
    WriteSettingInteger(IsDefaultValue() ? NoIntegerValue : GetAsInteger(), section + u"\\" + GetName(),
        LookUpFieldSettingsValue, storeIndex);
}

void TDataLookUpField::LoadStoredExtras(TObjectStream& stream)
{
    if (GetStoreDefaultValue()) stream.ReadInteger(DefaultValue);
}

void TDataLookUpField::StoreToStream(TObjectStream& stream) const
{
    inherited::StoreToStream(stream);
    if (GetStoreDefaultValue()) stream.WriteInteger(DefaultValue);
}

void TDataLookUpField::SkipStoredValue(TObjectStream& stream) const
{
    inherited::SkipStoredValue(stream);
    if (!GetStoreDefaultValue()) return;
    // The integer is read into a scratch value only to move the stream past the DefaultValue that
    // LoadStoredExtras would read.
    Integer skipped = 0;
    stream.ReadInteger(skipped);
}
