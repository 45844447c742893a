#include "records/fields/CustomQNField.h"

#include "objects/ObjectStream.h"
#include "objects/XmlRecordForms.h"
#include "records/fields/QNDBRecord.h"
#include "platform/os/RegIniFile.h"
#include "records/fields/RefreshNesting.h"
#include "tools/startup/SettingsStores.h"

namespace {

// The settings value of a field's text.
constexpr char16_t FieldSettingsTextValue[] = u"F";

// Reads the value that follows a type byte and hands it to Field's setter of that
// type; without Field the value is only read. Types 0, 2, 10 and unknown ones carry
// nothing.
void ReadFieldTypedValue(TObjectStream& stream, Byte type, TCustomQNField* field)
{
    switch (type) {
    case 1: {
        String value;
        stream.ReadString(value);
        if (field) field->SetAsString(value);
        break;
    }
    case 3:
    case 8:
    case 9:
    case 11: {
        Integer value = 0;
        stream.ReadInteger(value);
        if (field) field->SetAsInteger(value);
        break;
    }
    case 4: {
        SmallInt value = 0;
        stream.ReadSmallInt(value);
        if (field) field->SetAsWord(static_cast<Word>(value));
        break;
    }
    case 5: {
        Byte value = 0;
        stream.ReadByte(value);
        if (field) field->SetAsByte(value);
        break;
    }
    case 6: {
        bool value = false;
        stream.ReadBoolean(value);
        if (field) field->SetAsBoolean(value);
        break;
    }
    case 7: {
        Double value = 0;
        stream.ReadDouble(value);
        if (field) field->SetAsFloat(value);
        break;
    }
    case 12: {
        ShortInt value = 0;
        stream.ReadShortInt(value);
        if (field) field->SetAsBooleanExt(static_cast<Byte>(value));
        break;
    }
    default:
        break;
    }
}

// Switches a field's change events off and holds the refreshes back for its
// lifetime, so that a read that fails half way leaves neither behind.
class TFieldStreamLoadScope {
public:
    explicit TFieldStreamLoadScope(Byte& state) : FState(state), FWasOff((state & fsNoChangeEvents) != 0)
    {
        FState |= fsNoChangeEvents;
        BeginUpdate();
    }
    ~TFieldStreamLoadScope()
    {
        EndUpdate();
        if (!FWasOff) FState &= static_cast<Byte>(~fsNoChangeEvents);
    }
    TFieldStreamLoadScope(const TFieldStreamLoadScope&) = delete;
    TFieldStreamLoadScope& operator=(const TFieldStreamLoadScope&) = delete;

private:
    Byte& FState;
    bool FWasOff;
};

// The record's linked object is Object while Work runs; the pop that restores the
// previous one tells the form, also when Work fails. A field without record just works.
template <typename TWork>
void WithTemporaryLinkedObject(TCustomQNDBRecord* record, TObject* object, const TWork& work)
{
    if (!record) {
        work();
        return;
    }
    record->PushLinkedObject();
    record->ClearLinkedObject(object);
    try {
        work();
    } catch (...) {
        record->PopLinkedObject();
        throw;
    }
    record->PopLinkedObject();
}

} // namespace

void TCustomQNField::LoadFromStream(TObjectStream& stream)
{
    {
        Byte type = 0;
        stream.ReadByte(type);
        TFieldStreamLoadScope scope(FState);
        ReadFieldTypedValue(stream, type, this);
        LoadStoredExtras(stream);
    }
    // The load fires no change events, yet the bound controls show what came in:
    // a control would otherwise write its old text over it when the user leaves it.
    RefreshValues();
}

void TCustomQNField::StoreToStream(TObjectStream& stream) const
{
    stream.WriteByte(1);
    stream.WriteString(StoredValueText());
}

void TCustomQNField::StoreDisplayToStream(TObjectStream& stream) const
{
    stream.WriteByte(1);
    stream.WriteString(GetDisplayText());
}

void TCustomQNField::StoreToXml(TXmlCursor& writer) const
{
    WriteXmlString(writer, GetName(), StoredValueText());
}

void TCustomQNField::SkipTypedValue(TObjectStream& stream)
{
    Byte type = 0;
    stream.ReadByte(type);
    ReadFieldTypedValue(stream, type, nullptr);
}

void TCustomQNField::SkipStoredValue(TObjectStream& stream) const { SkipTypedValue(stream); }

void TCustomQNField::LoadValueFor(TObjectStream& stream, TObject* object)
{
    WithTemporaryLinkedObject(Record(), object, [&] {
        if (GetStoreEnabled())
            LoadFromStream(stream);
        else
            SkipStoredValue(stream);
    });
}

void TCustomQNField::StoreValueFor(TObjectStream& stream, TObject* object)
{
    WithTemporaryLinkedObject(Record(), object, [&] { StoreToStream(stream); });
}

// The value itself, not its edit text: a format or units in the text would come
// back as part of the value. Empty at the default value.
String TCustomQNField::StoredValueText() const { return IsDefaultValue() ? String() : GetAsString(); }

bool TCustomQNField::HasStoredSetting(const String& section, const char16_t* value, Byte storeIndex) const
{
    TRegistryIniFile* settings = SettingsStore(storeIndex);
    return settings && settings->ValueExists(section + u"\\" + GetName(), value);
}

// A key that is not there leaves the value as it is.
void TCustomQNField::LoadFromSettings(const String& section, Byte storeIndex)
{
    if (!HasStoredSetting(section, FieldSettingsTextValue, storeIndex)) return;
    SetAsString(ReadSettingString(section + u"\\" + GetName(), FieldSettingsTextValue, storeIndex, String()));
}

void TCustomQNField::SaveToSettings(const String& section, Byte storeIndex) const
{
    WriteSettingString(StoredValueText(), section + u"\\" + GetName(), FieldSettingsTextValue, storeIndex);
}
