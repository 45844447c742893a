/*
 * Keeps a boolean field's value. The stream form, written alike for value and display, is the type
 * byte BooleanFieldStreamType followed by the boolean. XML keeps the value under the field's name.
 * The settings keep it as value V under a subkey of the section named after the field.
 */
#include "records/fields/BooleanField.h"

#include "objects/ObjectStream.h"
#include "objects/XmlRecordForms.h"
#include "tools/startup/SettingsStores.h"

namespace {

// The settings value of a boolean field.
constexpr char16_t BooleanFieldSettingsValue[] = u"V";
constexpr Byte BooleanFieldStreamType = 6;

} // namespace

void TCustomBooleanField::StoreToStream(TObjectStream& stream) const
{
    stream.WriteByte(BooleanFieldStreamType);
    stream.WriteBoolean(GetAsBoolean());
}

void TCustomBooleanField::StoreDisplayToStream(TObjectStream& stream) const { StoreToStream(stream); }

void TCustomBooleanField::StoreToXml(TXmlCursor& writer) const { WriteXmlBoolean(writer, GetName(), GetAsBoolean()); }

void TCustomBooleanField::LoadFromSettings(const String& section, Byte storeIndex)
{
    // Without a stored setting the field keeps its value; with one, the current value is the
    // fallback for the read.
    if (!HasStoredSetting(section, BooleanFieldSettingsValue, storeIndex)) return;
    SetAsBoolean(ReadSettingBool(section + u"\\" + GetName(), BooleanFieldSettingsValue, storeIndex, GetAsBoolean()));
}

void TCustomBooleanField::SaveToSettings(const String& section, Byte storeIndex) const
{
    WriteSettingBool(GetAsBoolean(), section + u"\\" + GetName(), BooleanFieldSettingsValue, storeIndex);
}
