/*
 * Defines the string field classes: property tables built once on first use, conversions between
 * the field's text and the other value types, the default-text lookup, and stream storage of
 * DefaultValue. TDataStringField keeps its text in FText, and each typed getter converts
 * GetAsString or GetValueAsString, so an empty stored text yields the default text instead.
 * Reading the value has side effects: it resets fsValueIsDefault and recolours the field through
 * ShowFontColor. InitializeStringFieldUnit registers TDataStringField for forms and
 * FinalizeStringFieldUnit undoes it.
 */
#include "records/fields/StringField.h"

#include "objects/ObjectStream.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/FloatConversions.h"
#include "records/fields/BooleanLetters.h"
#include "tools/numbers/NumberFormat.h"
#include "tools/numbers/NumberText.h"
#include "tools/pick/PickEvents.h"
#include "tools/text/TextUtils.h"

namespace {

constexpr Byte StringFieldDataType = 1;

// Unchecked downcasts: they rely on these accessors being attached only to the field classes whose
// tables hold them.
const TCustomQNField& StringFieldOf(const TPersistent& p) { return static_cast<const TCustomQNField&>(p); }
TCustomQNField& StringFieldOf(TPersistent& p) { return static_cast<TCustomQNField&>(p); }

// An option bit as a Boolean property without a setter of its own.
TPropertyInfo StringOptionProperty(String name, Cardinal bit)
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkBoolean;
    info.GetOrdinal = [bit](const TPersistent& p) -> Int64 { return StringFieldOf(p).GetOptionBit(bit); };
    // Any nonzero ordinal sets the bit, so 2 is taken as True.
    info.SetOrdinal = [bit](TPersistent& p, Int64 v) { StringFieldOf(p).SetOptionBit(bit, v != 0); };
    return info.WithDefault(0);
}

TPropertyInfo StringLookUpProperty()
{
    TPropertyInfo info;
    info.Name = u"LookUp";
    info.Kind = TPropertyKind::pkComponent;
    info.GetComponent = [](const TPersistent& p) { return StringFieldOf(p).LookUpComponent(); };
    // Writes go through SetLookUp rather than a plain store, so the field's own handling of a new
    // lookup runs.
    info.SetComponent = [](TPersistent& p, TComponent* c) { StringFieldOf(p).SetLookUp(c); };
    return info;
}

const TPublishedProperties& CustomStringFieldProperties()
{
    static const TPublishedProperties properties { {
        Property(u"ReadOnly", &TCustomQNField::GetReadOnly, &TCustomQNField::SetReadOnly).WithDefault(0),
        StringOptionProperty(u"LenCompare", foLenCompare),
        StringOptionProperty(u"BuildingItemNoCompare", foBuildingItemNoCompare),
        StringLookUpProperty(),
        Property(u"MultyLine", &TCustomStringField::MultyLine).WithDefault(0),
        Property(u"FormulaEnabled", &TQNFormulaField::GetFormulaEnabled, &TQNFormulaField::SetFormulaEnabled)
            .WithDefault(0),
        Property(u"DisplayFormat", &TCustomQNField::GetDisplayFormat, &TCustomQNField::SetDisplayFormat),
        StringOptionProperty(u"UseDisplayFormatWhenEditing", foUseDisplayFormatWhenEditing),
        // Only an edit format of its own: the display format it falls back to is stored already.
        Property(u"EditFormat", &TCustomQNField::GetEditFormat, &TCustomQNField::SetEditFormat)
            .StoredWhen([](const TPersistent& p) {
                return StringFieldOf(p).HasOwnEditFormat();
            }),
        Property(u"DefaultValue", &TCustomStringField::DefaultValue),
    }, {}, {} };
    return properties;
}

// A form keeps the field's value: its text without the edit format and the units,
// which would come back around the value each time the form is read. The value
// goes in also when the form made the field ReadOnly before, and only a value of
// its own is written: a default text is supplied again when the form is read.
// Set outside reading, Text is entered as the user's text is.
TPropertyInfo StringTextProperty()
{
    TPropertyInfo info;
    info.Name = u"Text";
    info.Kind = TPropertyKind::pkString;
    // A direct cast to TDataStringField: this table is registered only for that class.
    info.GetString = [](const TPersistent& p) { return static_cast<const TDataStringField&>(p).StoredText(); };
    info.SetString = [](TPersistent& p, const String& text) {
        TCustomQNField& field = StringFieldOf(p);
        if (field.ComponentState().Contains(TComponentStateFlag::csReading))
            field.SetAsString(text);
        else
            field.SetText(text);
    };
    info.Stored = [](const TPersistent& p) { return !static_cast<const TDataStringField&>(p).StoredText().empty(); };
    return info;
}

const TPublishedProperties& DataStringFieldProperties()
{
    static const TPublishedProperties properties { {
        StringTextProperty(),
        Property(u"StoreDefaultValue", &TDataStringField::GetStoreDefaultValue, &TDataStringField::SetStoreDefaultValue)
            .WithDefault(0),
        TypedEventProperty(u"OnGetDefaultValue", &TCustomStringField::OnGetDefaultValue,
            &TCustomStringField::OnGetDefaultValueMethod),
    }, {}, {} };
    return properties;
}

// Only the first character counts; an empty text is False.
bool LettersAsBoolean(StringView text) { return !text.empty() && IsTrueLetter(text[0]); }

Byte LettersAsBooleanExt(StringView text)
{
    // Blank gives NoBooleanExtValue, not 0, so the extended getter tells a missing answer from
    // False where LettersAsBoolean cannot.
    if (IsBlank(text)) return NoBooleanExtValue;
    return IsTrueLetter(text[0]) ? 1 : 0;
}

// A rejected text gives the type's marker, which the conversions leave in Value.
template <typename T>
T StringAsNumber(StringView text, bool (*convert)(StringView, T&))
{
    // The conversion's success flag is ignored: value starts zeroed and keeps whatever the
    // conversion wrote into it.
    T value {};
    convert(text, value);
    return value;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomStringField, TQNFormulaField, CustomStringFieldProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TDataStringField, TCustomStringField, DataStringFieldProperties)

void InitializeStringFieldUnit() { RegisterClass(TDataStringField::ClassInfo()); }

void FinalizeStringFieldUnit() { UnRegisterClass(TDataStringField::ClassInfo()); }

Byte TCustomStringField::GetDataType() const { return StringFieldDataType; }

// Goes through GetAsString, so a TDataStringField with no text of its own but a nonempty default
// text is not null.
bool TCustomStringField::IsNull() const { return GetAsString().empty(); }

Variant TCustomStringField::GetAsVariant() const { return Variant(GetAsString()); }

Variant TCustomStringField::GetValueAsVariant() const { return Variant(GetValueAsString()); }

// Converted to text first, so SetAsString's rules on an unchanged text and KeepValueText apply.
void TCustomStringField::SetAsVariant(const Variant& value) { SetAsString(VarToStr(value)); }

void TCustomStringField::SetAsBoolean(bool value) { SetAsString(BooleanLetterFor(value)); }

void TCustomStringField::SetAsBooleanExt(Byte value)
{
    // For example 200 clears the text and 5 stores the True letter, any nonzero value below the
    // limit counting as True.
    if (value >= NoBooleanExtValue)
        SetAsString(String());
    else
        SetAsBoolean(value != 0);
}

void TCustomStringField::SetAsFloat(Double value) { SetAsString(FloatToStr(value)); }

void TCustomStringField::SetAsInteger(Integer value) { SetAsString(IntToNumText(value, GetDisplayLength())); }

void TCustomStringField::SetAsWord(Word value) { SetAsString(WordToNumText(value, GetDisplayLength())); }

void TCustomStringField::SetAsByte(Byte value) { SetAsString(ByteToNumText(value, GetDisplayLength())); }

// Every typed getter reads GetAsString, so on a TDataStringField it converts the default text when
// none is stored, and the read also resets fsValueIsDefault and recolours the field.
bool TCustomStringField::GetAsBoolean() const { return LettersAsBoolean(GetAsString()); }
Byte TCustomStringField::GetAsBooleanExt() const { return LettersAsBooleanExt(GetAsString()); }
Double TCustomStringField::GetAsDouble() const { return StringAsNumber<Double>(GetAsString(), &NumTextToFloat); }
Integer TCustomStringField::GetAsInteger() const { return StringAsNumber<Integer>(GetAsString(), &NumTextToInt); }
Word TCustomStringField::GetAsWord() const { return StringAsNumber<Word>(GetAsString(), &NumTextToWord); }
Byte TCustomStringField::GetAsByte() const { return StringAsNumber<Byte>(GetAsString(), &NumTextToByte); }

bool TCustomStringField::GetValueAsBoolean() const { return LettersAsBoolean(GetValueAsString()); }
Byte TCustomStringField::GetValueAsBooleanExt() const { return LettersAsBooleanExt(GetValueAsString()); }
Double TCustomStringField::GetValueAsDouble() const
{
    return StringAsNumber<Double>(GetValueAsString(), &NumTextToFloat);
}
Integer TCustomStringField::GetValueAsInteger() const
{
    return StringAsNumber<Integer>(GetValueAsString(), &NumTextToInt);
}
Word TCustomStringField::GetValueAsWord() const { return StringAsNumber<Word>(GetValueAsString(), &NumTextToWord); }
Byte TCustomStringField::GetValueAsByte() const { return StringAsNumber<Byte>(GetValueAsString(), &NumTextToByte); }

void TCustomStringField::GetValueText(String& text, bool display) const
{
    SetStateBit(fsValueIsDefault, false);
    inherited::GetValueText(text, display);
}

void TCustomStringField::GetFormula(String& text) const { text = GetText(); }

void TCustomStringField::GetDefaultValueText(String& text) const
{
    // Cleared first, so the guard's early return and a handler that writes nothing both leave an
    // empty text.
    text.clear();
    if (HasStateBit(fsDefaultTextGuard)) return;
    // A handler that reads the field meets the guard and gets the empty text.
    struct TGuard {
        const TCustomStringField& Field;
        // The bit is set for the guard's lifetime and cleared in its destructor, so it is released
        // even when the handler throws.
        explicit TGuard(const TCustomStringField& field) : Field(field) { Field.SetStateBit(fsDefaultTextGuard, true); }
        ~TGuard() { Field.SetStateBit(fsDefaultTextGuard, false); }
    } guard(*this);
    // Without a handler DefaultValue is used and shown in the design colour; fsValueIsDefault is
    // left as the caller set it.
    if (!OnGetDefaultValue) {
        text = DefaultValue;
        ShowFontColor(DesignFontColor());
        return;
    }
    OnGetDefaultValue(const_cast<TCustomStringField*>(this), text);
    // An empty text from the handler is not replaced by DefaultValue: the field stays empty,
    // unmarked and in the design colour.
    if (text.empty()) {
        ShowFontColor(DesignFontColor());
        return;
    }
    SetStateBit(fsValueIsDefault, true);
    ShowFontColor(clGreen);
}

String TDataStringField::GetAsString() const
{
    // Each read starts unmarked; only a handler-supplied default sets the marker again.
    SetStateBit(fsValueIsDefault, false);
    // An empty FText means no text of its own, so an empty text cannot be stored apart from the
    // default.
    if (FText.empty()) {
        String text;
        GetDefaultValueText(text);
        return text;
    }
    // Restores the design colour, replacing a green left by an earlier default read.
    ShowFontColor(DesignFontColor());
    return FText;
}

void TDataStringField::SetAsString(const String& value)
{
    // Compared with FText, not with the shown text, so assigning the displayed default text to an
    // empty field stores it as the field's own.
    if (value == FText || value == KeepValueText) return;
    FText = value;
    // Change runs after FText holds the new text; the bound controls refresh only when it returns
    // true.
    if (Change()) RefreshControls(false, false, false);
}

void TDataStringField::LoadStoredExtras(TObjectStream& stream)
{
    // Matches StoreToStream, which writes DefaultValue after the inherited data only when the
    // option is set.
    if (GetStoreDefaultValue()) stream.ReadString(DefaultValue);
}

void TDataStringField::StoreToStream(TObjectStream& stream) const
{
    inherited::StoreToStream(stream);
    if (GetStoreDefaultValue()) stream.WriteString(DefaultValue);
}

void TDataStringField::SkipStoredValue(TObjectStream& stream) const
{
    inherited::SkipStoredValue(stream);
    // Must consume exactly what StoreToStream wrote, so the extra DefaultValue is read and
    // discarded; otherwise the next value would be read from the wrong place.
    if (!GetStoreDefaultValue()) return;
    String skipped;
    stream.ReadString(skipped);
}
