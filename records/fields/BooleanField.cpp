/*
 * The custom field maps its Boolean to strings, integers and variants, with False counting as no
 * value, and a True in a group clears the other boolean fields of its record with the same
 * GroupIndex. The data field keeps the Boolean itself; its setters lead into SetAsBoolean, which
 * stores, fires the change, refreshes the bound controls and then runs the group step. Other
 * fields of the group are cleared through StoreWithoutGroup, so clearing them starts no group step
 * of their own.
 */
#include "records/fields/BooleanField.h"

#include "platform/classes/PublishedProperties.h"
#include "records/fields/QNDBRecord.h"
#include "tools/pick/PickEvents.h"
#include "tools/text/TextUtils.h"

namespace {

// Type bytes of the plain boolean field and the three-state one; both count as boolean for the
// group step.
constexpr Byte BooleanFieldDataType = 6;
constexpr Byte ThreeStateFieldDataType = 12;

const TPublishedProperties& CustomBooleanFieldProperties()
{
    using F = TCustomBooleanField;
    static const TPublishedProperties properties { {
        Property(u"ReadOnly", &F::GetReadOnly, &F::SetReadOnly).WithDefault(0),
        LookUpProperty(),
        Property(u"GroupIndex", &F::GroupIndex).WithDefault(0),
        // No default: the value is always written.
        Property(u"Value", &TCustomQNField::GetAsBoolean, &TCustomQNField::SetAsBoolean),
        Property(u"DisplayValues", &F::GetDisplayValues, &F::SetDisplayValues),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TCustomBooleanField, TQNField, CustomBooleanFieldProperties)
KELVO_DEFINE_CLASS(TDataBooleanField, TCustomBooleanField)

bool IsBooleanDataType(Byte dataType)
{
    return dataType == BooleanFieldDataType || dataType == ThreeStateFieldDataType;
}

void InitializeBooleanFieldUnit() { RegisterClass(TDataBooleanField::ClassInfo()); }

void FinalizeBooleanFieldUnit() { UnRegisterClass(TDataBooleanField::ClassInfo()); }

TCustomBooleanField::TCustomBooleanField(TComponent* owner) : TQNField(owner) { TakeDefaultTexts(); }

Byte TCustomBooleanField::GetDataType() const { return BooleanFieldDataType; }

// Because False counts as null, GetAsString gives an empty text and GetAsInteger 0 for it.
bool TCustomBooleanField::IsNull() const { return !GetAsBoolean(); }

String TCustomBooleanField::GetAsString() const { return IsNull() ? String() : FTrueText; }

String TCustomBooleanField::GetValueAsString() const { return GetValueAsBoolean() ? FTrueText : String(); }

Integer TCustomBooleanField::GetAsInteger() const { return IsNull() ? 0 : 1; }

Integer TCustomBooleanField::GetValueAsInteger() const { return GetValueAsBoolean() ? 1 : 0; }

Variant TCustomBooleanField::GetAsVariant() const { return Variant(GetAsBoolean()); }

Variant TCustomBooleanField::GetValueAsVariant() const { return Variant(GetValueAsBoolean()); }

void TCustomBooleanField::SetAsVariant(const Variant& value) { SetAsBoolean(value.AsBoolean()); }

void TCustomBooleanField::SetAsInteger(Integer value)
{
    // E.g. -1 clears the field, 0 stores False and 5 stores True.
    if (value < 0)
        Clear();
    else
        SetAsBoolean(value > 0);
}

void TCustomBooleanField::SetAsBoolean(bool value)
{
    // The base step stores nothing; setting False never touches the group.
    if (value) ClearOtherGroupFields();
}

void TCustomBooleanField::SetAsBooleanExt(Byte value)
{
    if (value >= 1) ClearOtherGroupFields();
}

void TCustomBooleanField::ClearOtherGroupFields()
{
    TCustomQNDBRecord* record = Record();
    // GroupIndex 0 means no group, and a field with no record has no siblings to clear.
    if (GroupIndex == 0 || !record) return;
    for (Integer i = 0; i < record->GetFieldCount(); ++i) {
        auto* other = As<TCustomBooleanField>(record->GetField(i));
        if (!other || other == this || other->GroupIndex != GroupIndex) continue;
        // A boolean field class reporting another data type is left alone even with the same group
        // index.
        if (!IsBooleanDataType(other->GetDataType())) continue;
        // StoreWithoutGroup sets the value without events or a further group step; the refresh
        // then updates that field's controls.
        other->StoreWithoutGroup(false);
        other->RefreshControls(false, false, false);
    }
}

void TDataBooleanField::SetAsBoolean(bool value)
{
    // An unchanged value returns at once: no event, no refresh, and a repeated True does not clear
    // the group again.
    if (value == FValue) return;
    FValue = value;
    // When Change reports false, the new value stays stored but the controls are not refreshed and
    // the group step is skipped.
    if (!Change()) return;
    RefreshControls(false, false, false);
    inherited::SetAsBoolean(value);
}

// E.g. 1 and 127 give True; 0 and any byte from NoBooleanExtValue up give False.
void TDataBooleanField::SetAsBooleanExt(Byte value) { SetAsBoolean(value >= 1 && value < NoBooleanExtValue); }

void TDataBooleanField::SetAsString(const String& value)
{
    // KeepValueText leaves the value as it is.
    if (value == KeepValueText) return;
    // A blank text is a change to False like any other, so bound controls follow.
    if (IsBlank(value)) {
        SetAsBoolean(false);
        return;
    }
    bool parsed = false;
    // A text that reads as neither the true nor the false text is ignored, leaving the value
    // unchanged.
    if (TextToBoolean(value, BooleanTexts(), parsed)) SetAsBoolean(parsed);
}
