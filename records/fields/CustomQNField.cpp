/*
 * Implements the base typed field. It refreshes its bound controls, writes back from them and
 * releases them. Each walk goes over a copy of the control list and checks before each call that
 * the control is still bound to a live field, because control handlers may free controls or the
 * field. The base holds no value: each typed getter and setter reports message 1944, and each
 * getter answers its type's no-value. The field also caches its name CRCs, clears them on rename,
 * and picks its control colours from the record's, its own and its design colours.
 */
#include "records/fields/CustomQNField.h"

#include "controls/edits/EditValueTypes.h"
#include "objects/StrCrc.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "records/fields/DisplayedFieldsGeneration.h"
#include "records/fields/QNBoundControl.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/RefreshNesting.h"
#include "tools/drawing/ColorUtils.h"
#include "tools/pick/LookUpSource.h"

#include <algorithm>

namespace {

// "Pole !B%S!b nie zawiera wartości typu !B%S!b."
constexpr Integer MsgNoValueOfType = 1944;

constexpr TColor CalculatedFieldColor = 0xFEFFD2;
constexpr TColor OptionalFieldColor = 0xEAFFEA;

TColor ColorOr(TColor color, TColor fallback) { return color == clNone ? fallback : color; }

} // namespace

KELVO_DEFINE_CLASS(TCustomQNField, TQNField0)

TCustomQNField::TCustomQNField(TComponent* owner) : TQNField0(owner)
{
    // A new field starts enabled and required, and is stored in both storages.
    SetOption(foEnabled | foRequired | foStoreEnabled | foStoreForResEnabled, true);
}

TCustomQNField::~TCustomQNField()
{
    // The field detaches from its record and frees its view format before the controls are
    // released.
    SetRecord(nullptr);
    SetHasViewFormat(false);
    ReleaseControls();
}

// A control that does not unregister while it is released is dropped all the
// same, so the loop ends whatever the controls do.
void TCustomQNField::ReleaseControls() noexcept
{
    // The list is copied because unregistering changes FControls during the loop.
    const std::vector<TControl*> bound = FControls;
    for (TControl* control : bound) {
        if (!IsBoundControl(control)) continue;
        if (auto* client = dynamic_cast<IQNBoundControl*>(control)) client->ReleaseField();
        UnregisterControl(control);
    }
    FControls.clear();
}

// A control's handlers may free other controls of the list, or the field with its
// record: a control is called only while it is still bound to a live field.
bool TCustomQNField::StillBound(const TComponentRef<TCustomQNField>& self, const TControl* control)
{
    // The reference turns nil when the field is freed, so it is tested before any member of the
    // field is read.
    return self && self->IsBoundControl(control);
}

void TCustomQNField::RefreshControls(bool onlyProps, bool recreateWnd, bool force)
{
    // Refreshes wait while the field is updating; Force refreshes all the same.
    if (IsUpdating() && !force) return;
    const TComponentRef<TCustomQNField> self(this);
    const std::vector<TControl*> bound = FControls;
    for (TControl* control : bound) {
        if (!StillBound(self, control)) continue;
        if (recreateWnd) {
            auto* windowed = dynamic_cast<TWinControl*>(control);
            if (windowed && windowed->HandleAllocated()) windowed->Perform(CM_RECREATEWND, 0, 0);
            // Only a control with a window handle is told to recreate it, and its handlers may
            // unbind it, so the binding is checked again.
            if (!StillBound(self, control)) continue;
        }
        auto* client = dynamic_cast<IQNBoundControl*>(control);
        if (!client) continue;
        // OnlyProps applies the field's properties; otherwise the control shows the value again.
        if (onlyProps)
            client->ApplyFieldProperties();
        else
            client->ShowFieldValue();
    }
}

void TCustomQNField::SetFieldDataFromControls()
{
    // A read-only field takes nothing back from its controls.
    if (GetReadOnly()) return;
    const TComponentRef<TCustomQNField> self(this);
    const std::vector<TControl*> bound = FControls;
    for (TControl* control : bound) {
        if (!StillBound(self, control)) continue;
        auto* client = dynamic_cast<IQNBoundControl*>(control);
        // A control that skips write-back keeps its text to itself.
        if (client && !client->SkipsWriteBack()) client->StoreToField();
    }
}

void TCustomQNField::SetForcedHidden(bool value)
{
    // Returns only when the hidden flag already equals Value and the visible flag does not; with
    // both flags equal, the base setter runs even for an unchanged value.
    if (IsForcedHidden() == value && IsForcedVisible() != value) return;
    inherited::SetForcedHidden(value);
    DisplayedFieldsChanged();
    RefreshControls(true, false, false);
}

void TCustomQNField::SetForcedVisible(bool value)
{
    if (IsForcedVisible() == value && IsForcedHidden() != value) return;
    inherited::SetForcedVisible(value);
    DisplayedFieldsChanged();
    RefreshControls(true, false, false);
}

Integer TCustomQNField::NameCrc() const
{
    // 0 marks a CRC not yet computed, so a name whose CRC is 0 is computed again on each call.
    if (FNameCrc == 0) FNameCrc = StrCrc32(GetName());
    return FNameCrc;
}

// Not cached: computed on every call.
Word TCustomQNField::NameCrc16() const { return StrCrc16(GetName()); }

Integer TCustomQNField::FullNameCrc() const
{
    // The owner's class name and the field name are joined with no separator; a field without an
    // owner uses its name alone.
    if (FFullNameCrc == 0) FFullNameCrc = StrCrc32(Owner() ? Owner()->ClassName() + GetName() : GetName());
    return FFullNameCrc;
}

void TCustomQNField::SetName(const String& name)
{
    const bool changed = name != GetName();
    inherited::SetName(name);
    // The CRCs are cleared only on a real change and are computed again when next asked for.
    if (!changed) return;
    FNameCrc = 0;
    FFullNameCrc = 0;
}

void TCustomQNField::SetLookUp(TComponent* value)
{
    if (value == FLookUpComponent) return;
    TLookUpSource* source = nullptr;
    if (value) {
        source = dynamic_cast<TLookUpSource*>(value);
        // Anything other than a lookup list throws before any state changes, so the old list
        // stays.
        if (!source) throw EInvalidCast(value->ClassName() + u" is not a lookup list");
    }
    FLookUpComponent = value;
    FLookUp = source;
    RefreshControls(false, false, false);
}

Byte TCustomQNField::GetDataType() const { return 0; }

// Turning storage on takes the name CRC afresh.
void TCustomQNField::SetStoreEnabled(bool value)
{
    SetOption(foStoreEnabled, value);
    // Only turning storage on clears the CRC.
    if (value) FNameCrc = 0;
}

void TCustomQNField::SetStoreForResEnabled(bool value)
{
    SetOption(foStoreForResEnabled, value);
    if (value) FNameCrc = 0;
}

bool TCustomQNField::GetStoreEnabled() const { return HasOption(foStoreEnabled); }
bool TCustomQNField::GetStoreForResEnabled() const { return HasOption(foStoreForResEnabled); }
bool TCustomQNField::IsMultiLine() const { return false; }

void TCustomQNField::ShowNoValueOfType(const char16_t* typeWord) const
{
    const String owner = Owner() ? Owner()->GetName() : String();
    // The field is named as Owner.Name; a field without an owner shows ".Name".
    ErrorBoxId(MsgNoValueOfType, { owner + u"." + GetName(), String(typeWord) });
}

Variant TCustomQNField::GetAsVariant() const
{
    ShowNoValueOfType(u"Variant");
    return {};
}

Variant TCustomQNField::GetValueAsVariant() const { return GetAsVariant(); }
void TCustomQNField::SetAsBoolean(bool) { ShowNoValueOfType(u"Boolean"); }
void TCustomQNField::SetAsBooleanExt(Byte) { ShowNoValueOfType(u"BooleanExt"); }
void TCustomQNField::SetAsFloat(Double) { ShowNoValueOfType(u"Float"); }
void TCustomQNField::SetAsInteger(Integer) { ShowNoValueOfType(u"Integer"); }
void TCustomQNField::SetAsWord(Word) { ShowNoValueOfType(u"Word"); }
void TCustomQNField::SetAsByte(Byte) { ShowNoValueOfType(u"Byte"); }
void TCustomQNField::SetAsString(const String&) { ShowNoValueOfType(u"String"); }

bool TCustomQNField::SetValueAndNotify(const Variant& value)
{
    // The value is stored first. When the change handler frees the field, Change answers False and
    // no refresh follows, but the store result is still answered.
    const bool result = StoreValue(value);
    if (Change()) RefreshControls(false, false, false);
    return result;
}

void TCustomQNField::SetValue(const Variant& value)
{
    // A null or unassigned Variant clears the field instead of going to SetAsVariant.
    if (VarIsNull(value) || VarIsEmpty(value))
        Clear();
    else
        SetAsVariant(value);
}

void TCustomQNField::SetAsVariant(const Variant&) { ShowNoValueOfType(u"Variant"); }
bool TCustomQNField::IsNull() const { return true; }
// A field counts as empty when it is null or holds its default value.
bool TCustomQNField::IsEmpty() const { return IsNull() || IsDefaultValue(); }

// The value getters set the default-value bit while they read. The default-text
// guard stays as it is: asked from inside a default-value handler, the read must
// not build the default text once more.
bool TCustomQNField::IsDefaultValue() const
{
    bool answer = false;
    // Inside a validation run a cached answer is used and the value is not read again.
    if (TValidatingDataKnowsDefault(FValidatingData, answer)) return answer;
    // The bit is cleared, the value is read so that its getter can set the bit, and the bit then
    // gives the answer, which the run caches.
    SetStateBit(fsValueIsDefault, false);
    GetAsVariant();
    answer = HasStateBit(fsValueIsDefault);
    TValidatingDataStoreDefault(FValidatingData, answer);
    return answer;
}

String TCustomQNField::GetMinValueText() const { return {}; }
String TCustomQNField::GetMaxValueText() const { return {}; }
// The base range is -1.1E17 to 1.1E17.
Double TCustomQNField::GetMinValue() const { return -1.1E17; }
Double TCustomQNField::GetMaxValue() const { return 1.1E17; }
Double TCustomQNField::GetIncrement() const { return NoDoubleValue; }
Byte TCustomQNField::GetDecimals() const { return 0; }

// The base field holds no value of any type: each getter reports that and
// answers the type's no-value.
template <typename T>
T TCustomQNField::NoValueOfType(const char16_t* typeWord, T noValue) const
{
    ShowNoValueOfType(typeWord);
    return noValue;
}

bool TCustomQNField::GetAsBoolean() const { return NoValueOfType<bool>(u"Boolean", false); }
Byte TCustomQNField::GetAsBooleanExt() const { return NoValueOfType<Byte>(u"BooleanExt", NoBooleanExtValue); }
Double TCustomQNField::GetAsDouble() const { return NoValueOfType<Double>(u"Double", NoDoubleValue); }
Integer TCustomQNField::GetAsInteger() const { return NoValueOfType<Integer>(u"Integer", NoIntegerValue); }
Word TCustomQNField::GetAsWord() const { return NoValueOfType<Word>(u"Word", NoWordValue); }
Byte TCustomQNField::GetAsByte() const { return NoValueOfType<Byte>(u"Byte", NoByteValue); }
String TCustomQNField::GetAsString() const { return NoValueOfType<String>(u"String", String()); }

bool TCustomQNField::GetValueAsBoolean() const { return GetAsBoolean(); }
Byte TCustomQNField::GetValueAsBooleanExt() const { return GetAsBooleanExt(); }
Double TCustomQNField::GetValueAsDouble() const { return GetAsDouble(); }
Integer TCustomQNField::GetValueAsInteger() const { return GetAsInteger(); }
Word TCustomQNField::GetValueAsWord() const { return GetAsWord(); }
Byte TCustomQNField::GetValueAsByte() const { return GetAsByte(); }
String TCustomQNField::GetValueAsString() const { return GetAsString(); }

void TCustomQNField::Clear()
{
    // A read-only or empty field is left as it is, but the controls are refreshed in every case.
    if (!GetReadOnly() && !IsEmpty()) SetAsString(String());
    RefreshControls(false, false, false);
}

bool TCustomQNField::StoreValue(const Variant&) { return true; }

bool TCustomQNField::Change()
{
    // True, meaning the field is still alive, whenever no event is fired.
    if (HasStateBit(fsNoChangeEvents)) return true;
    const TComponentState& state = ComponentState();
    if (state.Contains(TComponentStateFlag::csLoading) || state.Contains(TComponentStateFlag::csReading)) return true;
    if (!OnChange) return true;
    // The handler may free the field (with its record), and the event with it.
    const TComponentRef<TCustomQNField> self(this);
    // The event is copied before the call, since the handler may free the field and the event with
    // it.
    const TQNFieldNotifyEvent event = OnChange;
    event(this);
    // A freed field leaves the reference nil, so False tells callers to touch nothing more.
    return self.Get() != nullptr;
}

TColor TCustomQNField::FieldColor() const
{
    TColor color = GetBackGroundColor();
    // Without a colour of its own: a calculated field takes CalculatedFieldColor, a required one
    // its design colour or clWindow, and any other OptionalFieldColor.
    if (color == clNone) {
        if (GetCalculated())
            color = CalculatedFieldColor;
        else if (GetRequired())
            color = ColorOr(FDesignBackGroundColor, clWindow);
        else
            color = OptionalFieldColor;
    }
    // The chosen colour is mapped to the nearest colour the screen shows.
    return NearestScreenColor(color);
}

TColor TCustomQNField::FieldFontColor() const
{
    TColor color = GetFontColor();
    if (color == clNone) {
        // A default value shows in clGreen, answered directly without the screen-colour mapping.
        if (GetCalculated())
            color = clWindowText;
        else if (HasStateBit(fsValueIsDefault))
            return clGreen;
        else if (GetRequired())
            color = ColorOr(FDesignFontColor, clWindowText);
        else
            color = clWindowText;
    }
    return NearestScreenColor(color);
}

TColor TCustomQNField::FocusColor() const { return NearestScreenColor(ColorOr(FDesignBackGroundColor, clWindow)); }
TColor TCustomQNField::FocusFontColor() const { return NearestScreenColor(ColorOr(FDesignFontColor, clWindowText)); }

TColor TCustomQNField::GetBackGroundColor() const
{
    const TCustomQNDBRecord* record = Record();
    // A record colour other than clNone overrides the field's own.
    if (record && record->GetBackGroundColor() != clNone) return record->GetBackGroundColor();
    return FBackGroundColor;
}

// Outside the designer, taking the colour away brings back the one the field was
// designed with.
void TCustomQNField::SetBackGroundColor(TColor value)
{
    // clNone outside the designer falls back to the design colour, when there is one.
    if (value == clNone && FDesignBackGroundColor != clNone && !IsDesigning()) value = FDesignBackGroundColor;
    if (value == FBackGroundColor) return;
    FBackGroundColor = value;
    RefreshControls(true, false, false);
}

TColor TCustomQNField::GetFontColor() const
{
    const TCustomQNDBRecord* record = Record();
    if (record && record->GetFontColor() != clNone) return record->GetFontColor();
    return FFontColor;
}

void TCustomQNField::SetFontColor(TColor value)
{
    // The given colour is kept even when it equals the current one, so the stored form keeps what
    // was set.
    FGivenFontColor = value;
    // The colour a form gives is the design colour already while the rest is read,
    // so a value read after it shows in it rather than in none.
    if (ComponentState().Contains(TComponentStateFlag::csReading)) FDesignFontColor = value;
    if (value == FFontColor) return;
    FFontColor = value;
    RefreshControls(true, false, false);
}

// Lookup fields always name their item one way or the other.
void TCustomQNField::SetValueMode(TValueMode value)
{
    // vmDefault is ignored for lookup data types, so the mode they have stays.
    if (value == vmDefault && IsLookUpValueType(GetDataType())) return;
    FValueMode = value;
}

void TCustomQNField::Loaded()
{
    inherited::Loaded();
    // The design colours are read through the getters, so a record colour set at load time becomes
    // the design colour.
    FDesignFontColor = GetFontColor();
    FDesignBackGroundColor = GetBackGroundColor();
    InheritFromSource();
    if (IsDesigning()) return;
    const String tabCaption = GetTabCaption();
    // Outside the designer a leading "!B" is dropped: "!BName" becomes "Name".
    if (tabCaption.starts_with(u"!B")) FTabCaption = tabCaption.substr(2);
}

void TCustomQNField::SetStateBit(Byte bit, bool on) const
{
    // Sets or clears only the given bits of FState; the other bits stay.
    if (on)
        FState |= bit;
    else
        FState &= static_cast<Byte>(~bit);
}
