/*
 * Implements the lookup field and publishes its designer properties. Its integer value names an
 * item of a lookup list either by position (vmItemIndex) or by id (vmItemId, which the constructor
 * sets). Text reaches the value through SetAsString, which looks the text up by LookUpReturnStr
 * and falls back to parsing a number; SetAsVariant, StoreValue and Clear also end in SetAsInteger.
 * TDataLookUpField holds the value in FValue. While FValue holds NoIntegerValue, each read goes
 * through GetDefaultValue. That call asks OnGetDefaultValue or uses DefaultValue under a guard
 * bit, and it shows a default in green.
 */
#include "records/lookups/LookUpField.h"

#include "controls/edits/EditValueTypes.h"
#include "platform/classes/PublishedEvents.h"
#include "platform/classes/PublishedProperties.h"
#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "tools/messages/MessagesSwitch.h"
#include "tools/numbers/NumberText.h"
#include "tools/pick/PickEvents.h"

namespace {

constexpr Byte LookUpFieldDataType = 11;

const TCustomLookUpField& LookUpFieldOf(const TPersistent& p) { return static_cast<const TCustomLookUpField&>(p); }

// An option bit as a Boolean property; published without a default, so always stored.
TPropertyInfo LookUpOptionProperty(String name, Cardinal bit)
{
    TPropertyInfo info;
    info.Name = std::move(name);
    info.Kind = TPropertyKind::pkBoolean;
    // The bit is read as 0 or 1, and any nonzero ordinal written sets it.
    info.GetOrdinal = [bit](const TPersistent& p) -> Int64 { return LookUpFieldOf(p).GetOptionBit(bit); };
    info.SetOrdinal = [bit](TPersistent& p, Int64 v) { static_cast<TCustomLookUpField&>(p).SetOptionBit(bit, v != 0); };
    return info;
}

// A text the field computes from its item: never stored, and a form cannot set it.
TPropertyInfo ItemTextProperty(String name, String (TCustomLookUpField::*getter)() const)
{
    TPropertyInfo info;
    // The name is copied rather than moved because the setter lambda also captures it for its
    // error message.
    info.Name = name;
    info.Kind = TPropertyKind::pkString;
    info.GetString = [getter](const TPersistent& p) { return (LookUpFieldOf(p).*getter)(); };
    // Any write raises EPropertyError naming the property, for example "Property
    // ValueAsLookUpItemHint is read-only".
    info.SetString = [name](TPersistent&, const String&) { throw EPropertyError(u"Property " + name + u" is read-only"); };
    info.Stored = [](const TPersistent&) { return false; };
    return info;
}

// The item of the value (nullptr for none), read-only: never stored.
TPropertyInfo ValueItemProperty()
{
    TPropertyInfo info;
    info.Name = u"ValueAsLookUpItem";
    info.Kind = TPropertyKind::pkClass;
    info.GetObject = [](TPersistent& p) -> TPersistent* { return LookUpFieldOf(p).GetValueAsLookUpItem(); };
    info.Stored = [](const TPersistent&) { return false; };
    info.ReadOnly = true;
    return info;
}

const TPublishedProperties& CustomLookUpFieldProperties()
{
    using F = TCustomLookUpField;
    // The table is built once, on the first call.
    static const TPublishedProperties properties { {
        Property(u"ReadOnly", &F::GetReadOnly, &F::SetReadOnly),
        LookUpProperty(),
        Property(u"ValueMode", &F::GetValueMode, &F::SetValueMode)
            .WithNames({ u"vmDefault", u"vmItemIndex", u"vmItemId" }),
        Property(u"AcceptNotLookUpValues", &F::AcceptNotLookUpValues).WithDefault(0),
        Property(u"DisplayFormat", &F::GetDisplayFormat, &F::SetDisplayFormat),
        LookUpOptionProperty(u"UseDisplayFormatWhenEditing", foUseDisplayFormatWhenEditing),
        // Only an edit format of its own: the display format it falls back to is stored already.
        Property(u"EditFormat", &F::GetEditFormat, &F::SetEditFormat).StoredWhen([](const TPersistent& p) {
            return LookUpFieldOf(p).HasOwnEditFormat();
        }),
        Property(u"DefaultValue", &F::DefaultValue).WithDefault(NoIntegerValue),
        LookUpOptionProperty(u"SetDefaultValueAfterClear", foSetDefaultValueAfterClear),
        ValueItemProperty(),
        ItemTextProperty(u"ValueAsLookUpItemCaption", &F::GetValueAsLookUpItemCaption),
        ItemTextProperty(u"ValueAsLookUpItemHint", &F::GetValueAsLookUpItemHint),
        ItemTextProperty(u"ValueAsLookUpItemIdStr", &F::GetValueAsLookUpItemIdStr),
    }, {}, {} };
    return properties;
}

// The value through GetAsInteger and SetAsInteger; only a value of its own is
// written, a default value is supplied again when the form is read.
TPropertyInfo LookUpValueProperty()
{
    TPropertyInfo info = Property(u"Value", &TDataLookUpField::GetAsInteger, &TDataLookUpField::SetAsInteger);
    info.Stored = [](const TPersistent& p) {
        // The value is written only when StoredValue holds something other than the marker.
        return static_cast<const TDataLookUpField&>(p).StoredValue() != NoIntegerValue;
    };
    return info;
}

const TPublishedProperties& DataLookUpFieldProperties()
{
    static const TPublishedProperties properties { {
        LookUpValueProperty(),
        Property(u"StoreDefaultValue", &TDataLookUpField::GetStoreDefaultValue, &TDataLookUpField::SetStoreDefaultValue)
            .WithDefault(0),
        TypedEventProperty(u"OnGetDefaultValue", &TCustomLookUpField::OnGetDefaultValue,
            &TCustomLookUpField::OnGetDefaultValueMethod),
    }, {}, {} };
    return properties;
}

// Sets the default-value guard for its lifetime, also when a handler raises.
class TDefaultValueGuard {
public:
    // Only fsDefaultTextGuard is set and cleared, so the other state bits survive. GetDefaultValue
    // never nests a guard, because it returns before making one while the bit is set.
    explicit TDefaultValueGuard(Byte& state) : FState(state) { FState |= fsDefaultTextGuard; }
    ~TDefaultValueGuard() { FState &= static_cast<Byte>(~fsDefaultTextGuard); }
    TDefaultValueGuard(const TDefaultValueGuard&) = delete;
    TDefaultValueGuard& operator=(const TDefaultValueGuard&) = delete;

private:
    Byte& FState;
};

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomLookUpField, TQNField, CustomLookUpFieldProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TDataLookUpField, TCustomLookUpField, DataLookUpFieldProperties)

void InitializeLookUpFieldUnit() { RegisterClass(TDataLookUpField::ClassInfo()); }

void FinalizeLookUpFieldUnit() { UnRegisterClass(TDataLookUpField::ClassInfo()); }

TCustomLookUpField::TCustomLookUpField(TComponent* owner) : TQNField(owner)
{
    SetValueMode(vmItemId);
    SetTextMode = stmReplace;
    SetAlignment(TAlignmentEx::taLeftJustify);
}

Byte TCustomLookUpField::GetDataType() const { return LookUpFieldDataType; }

Variant TCustomLookUpField::GetAsVariant() const { return Variant(GetAsInteger()); }

Variant TCustomLookUpField::GetValueAsVariant() const { return Variant(GetValueAsInteger()); }

void TCustomLookUpField::SetAsVariant(const Variant& value)
{
    // The marker variant goes through Clear rather than being stored, so Clear's default-value
    // rule applies.
    if (value == Variant(NoIntegerValue))
        Clear();
    else
        SetAsInteger(value.AsInteger());
}

// Position mode uses -1 for none because 0 is the first item; id mode uses the integer marker.
Integer TCustomLookUpField::NoValueOfMode() const { return GetValueMode() == vmItemIndex ? -1 : NoIntegerValue; }

// By position the marker names no item either, so a field that never held a
// value reads as empty in both modes.
bool TCustomLookUpField::IsNull() const
{
    const Integer value = GetAsInteger();
    return value == NoValueOfMode() || (GetValueMode() == vmItemIndex && value == NoIntegerValue);
}

Double TCustomLookUpField::GetIncrement() const { return 1.0; }

const TCustomLookUp* TCustomLookUpField::LookUpList() const { return As<TCustomLookUp>(LookUpComponent()); }

Integer TCustomLookUpField::IndexOfText(const String& text) const
{
    const TCustomLookUp* list = LookUpList();
    if (!list) return -1;
    // The text is matched against the item field that LookUpReturnStr names; rsCaption and rsNo
    // fall through to matching captions.
    switch (LookUpReturnStr) {
    case rsHint: return list->IndexOfHint(text);
    case rsId: {
        // A text that is no number names no item: no box about it.
        Integer id = 0;
        return NumTextToIntMsg(text, false, id) ? list->IndexOfId(id) : -1;
    }
    case rsIdStr: return list->IndexOfIdStrNoCase(text);
    case rsCaption:
    case rsNo: break;
    }
    return list->IndexOfCaption(text);
}

void TCustomLookUpField::SetAsString(const String& value)
{
    if (value == KeepValueText) return;
    const TCustomLookUp* list = LookUpList();
    if (!list) {
        // Without a list the text is only parsed as a number, with messages off. A parse that
        // fails or raises stores the marker, so a text that is not a number empties the field.
        TMessagesSwitch quiet(false);
        Integer number = NoIntegerValue;
        try {
            if (!NumTextToInt(value, number)) number = NoIntegerValue;
        } catch (const Exception&) {
            number = NoIntegerValue;
        }
        SetAsInteger(number);
        return;
    }
    // A hint that names no item answers the integer marker, which is no position:
    // any index outside the list stores the mode's own no-value.
    const Integer index = IndexOfText(value);
    // The index is also checked against the count, so -1 from a failed search and any out-of-range
    // index both count as no item.
    const bool named = index >= 0 && index < list->GetCount();
    if (GetValueMode() == vmItemIndex) {
        // For example, in position mode a text matching the third item stores 2, and a text that
        // matches nothing stores -1.
        SetAsInteger(named ? index : -1);
        return;
    }
    if (named) {
        // In id mode the item's id is stored, not its position: an item with id 40 at position 0
        // stores 40.
        SetAsInteger(list->GetItem(index)->GetId());
        return;
    }
    // A text that is neither an item nor a number empties the field without a box.
    Integer number = NoIntegerValue;
    // With AcceptNotLookUpValues a number that names no item, such as "77", is stored as 77;
    // without it the field goes empty.
    SetAsInteger(AcceptNotLookUpValues && NumTextToIntMsg(value, false, number) ? number : NoIntegerValue);
}

// A conversion that raises leaves the value as it was.
bool TCustomLookUpField::StoreValue(const Variant& value)
{
    const String text = VarToStr(value);
    Integer number = NoIntegerValue;
    bool result = false;
    bool dontSetValue = false;
    {
        // Messages stay off only inside this block, and the switch ends before SetAsInteger runs.
        TMessagesSwitch quiet(false);
        try {
            bool useDefaultProc = true;
            if (OnGetValueFromFormula) {
                Double resValue = NoDoubleValue;
                // A formula handler starts with useDefaultProc false. If it leaves it false, its
                // Double result is converted to the integer; it may also set result and
                // dontSetValue.
                useDefaultProc = false;
                OnGetValueFromFormula(this, text, resValue, result, useDefaultProc, dontSetValue);
                if (!useDefaultProc) number = FloatValueToInt(resValue);
            }
            // Otherwise the plain parse decides the result. Unless the handler set dontSetValue,
            // the value is set whether or not the parse succeeded.
            if (useDefaultProc) result = NumTextToInt(text, number);
        } catch (const Exception&) {
            return false;
        }
    }
    if (!dontSetValue) SetAsInteger(number);
    return result;
}

// A read-only field keeps its value on Clear, the default value included.
void TCustomLookUpField::Clear()
{
    // After the base clears, a writable field with SetDefaultValueAfterClear set and a
    // DefaultValue other than the marker writes that default back as its own value.
    inherited::Clear();
    if (GetReadOnly() || !GetSetDefaultValueAfterClear() || DefaultValue == NoIntegerValue) return;
    SetAsInteger(DefaultValue);
}

Integer TCustomLookUpField::GetDefaultValue() const
{
    // A re-entrant call, such as a handler reading the field's value, answers the marker instead
    // of recursing into the handler.
    if (HasStateBit(fsDefaultTextGuard)) return NoIntegerValue;
    Integer value = NoIntegerValue;
    {
        TDefaultValueGuard guard(FState);
        if (OnGetDefaultValue)
            OnGetDefaultValue(const_cast<TCustomLookUpField*>(this), value);
        else
            value = DefaultValue;
    }
    // With no default the field shows the design font color and reads as empty.
    if (value == NoIntegerValue) {
        ShowFontColor(DesignFontColor());
        return value;
    }
    // A default value sets fsValueIsDefault and shows in green, which tells it apart from a value
    // of the field's own.
    SetStateBit(fsValueIsDefault, true);
    ShowFontColor(clGreen);
    return value;
}

TCustomLookUpItem* TCustomLookUpField::GetValueAsLookUpItem() const
{
    const TCustomLookUp* list = LookUpList();
    if (!list) return nullptr;
    const Integer index = LookUpItemIndex();
    // The index is checked against the list's count, so a value naming no item answers nullptr.
    return index >= 0 && index < list->GetCount() ? list->GetItem(index) : nullptr;
}

// This and the next two text getters answer an empty string when the value names no item.
String TCustomLookUpField::GetValueAsLookUpItemCaption() const
{
    const TCustomLookUpItem* item = GetValueAsLookUpItem();
    return item ? item->GetCaption() : String();
}

String TCustomLookUpField::GetValueAsLookUpItemHint() const
{
    const TCustomLookUpItem* item = GetValueAsLookUpItem();
    return item ? item->GetHint() : String();
}

String TCustomLookUpField::GetValueAsLookUpItemIdStr() const
{
    const TCustomLookUpItem* item = GetValueAsLookUpItem();
    return item ? item->GetIdStr() : String();
}

Integer TDataLookUpField::GetAsInteger() const
{
    // The flag is cleared on every read, so only a read that falls back to the default sets it
    // again.
    SetStateBit(fsValueIsDefault, false);
    if (FValue == NoIntegerValue) return GetDefaultValue();
    ShowFontColor(DesignFontColor());
    return FValue;
}

void TDataLookUpField::SetAsInteger(Integer value)
{
    // Setting the same value does nothing: Change is not called and the controls are not
    // refreshed.
    if (value == FValue) return;
    FValue = value;
    // FValue is already updated whatever Change answers; only the refresh of the controls depends
    // on it.
    if (Change()) RefreshControls(false, false, false);
}
