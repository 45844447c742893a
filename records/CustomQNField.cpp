#include "records/CustomQNField.h"

#include "objects/StrCrc.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "records/QNBoundControl.h"
#include "records/RefreshNesting.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TCustomQNField, TQNField0)

TCustomQNField::TCustomQNField(TComponent* owner) : TQNField0(owner)
{
    SetOption(foEnabled | foRequired | foStoreEnabled | foStoreForResEnabled, true);
}

TCustomQNField::~TCustomQNField()
{
    SetRecord(nullptr);
    ReleaseControls();
}

// A control that does not unregister while it is released is dropped all the
// same, so the loop ends whatever the controls do.
void TCustomQNField::ReleaseControls() noexcept
{
    const std::vector<TControl*> bound = FControls;
    for (TControl* control : bound) {
        if (std::find(FControls.begin(), FControls.end(), control) == FControls.end()) continue;
        if (auto* client = dynamic_cast<IQNBoundControl*>(control)) client->ReleaseField();
        UnregisterControl(control);
    }
    FControls.clear();
}

void TCustomQNField::RefreshControls(bool onlyProps, bool recreateWnd, bool force)
{
    if (IsUpdating() && !force) return;
    const std::vector<TControl*> bound = FControls;
    for (TControl* control : bound) {
        if (recreateWnd) {
            auto* windowed = dynamic_cast<TWinControl*>(control);
            if (windowed && windowed->HandleAllocated()) windowed->Perform(CM_RECREATEWND, 0, 0);
        }
        auto* client = dynamic_cast<IQNBoundControl*>(control);
        if (!client) continue;
        if (onlyProps)
            client->ApplyFieldProperties();
        else
            client->ShowFieldValue();
    }
}

void TCustomQNField::SetFieldDataFromControls()
{
    if (GetReadOnly()) return;
    const std::vector<TControl*> bound = FControls;
    for (TControl* control : bound) {
        auto* client = dynamic_cast<IQNBoundControl*>(control);
        if (client && !client->SkipsWriteBack()) client->StoreToField();
    }
}

void TCustomQNField::SetForcedHidden(bool value)
{
    if (IsForcedHidden() == value && IsForcedVisible() != value) return;
    inherited::SetForcedHidden(value);
    RefreshControls(true, false, false);
}

void TCustomQNField::SetForcedVisible(bool value)
{
    if (IsForcedVisible() == value && IsForcedHidden() != value) return;
    inherited::SetForcedVisible(value);
    RefreshControls(true, false, false);
}

Integer TCustomQNField::NameCrc() const
{
    if (FNameCrc == 0) FNameCrc = StrCrc32(GetName());
    return FNameCrc;
}

Word TCustomQNField::NameCrc16() const { return StrCrc16(GetName()); }

Integer TCustomQNField::FullNameCrc() const
{
    if (FFullNameCrc == 0) FFullNameCrc = StrCrc32(Owner() ? Owner()->ClassName() + GetName() : GetName());
    return FFullNameCrc;
}

void TCustomQNField::SetName(const String& name)
{
    const bool changed = name != GetName();
    inherited::SetName(name);
    if (!changed) return;
    FNameCrc = 0;
    FFullNameCrc = 0;
}

// TODO(values): the value side below is a placeholder to be completed.
void TCustomQNField::SetLookUp(TComponent*) {}
Byte TCustomQNField::GetDataType() const { return 0; }
void TCustomQNField::SetStoreEnabled(bool value) { SetOption(foStoreEnabled, value); }
void TCustomQNField::SetStoreForResEnabled(bool value) { SetOption(foStoreForResEnabled, value); }
bool TCustomQNField::GetStoreEnabled() const { return HasOption(foStoreEnabled); }
bool TCustomQNField::GetStoreForResEnabled() const { return HasOption(foStoreForResEnabled); }
bool TCustomQNField::IsMultiLine() const { return false; }
Variant TCustomQNField::GetAsVariant() const { return {}; }
Variant TCustomQNField::GetValueAsVariant() const { return GetAsVariant(); }
void TCustomQNField::SetAsBoolean(bool) {}
void TCustomQNField::SetAsBooleanExt(Byte) {}
void TCustomQNField::SetAsFloat(Double) {}
void TCustomQNField::SetAsInteger(Integer) {}
void TCustomQNField::SetAsWord(Word) {}
void TCustomQNField::SetAsByte(Byte) {}
void TCustomQNField::SetAsString(const String&) {}
bool TCustomQNField::SetValueAndNotify(const Variant& value) { return StoreValue(value); }
void TCustomQNField::SetValue(const Variant& value) { SetAsVariant(value); }
void TCustomQNField::SetAsVariant(const Variant&) {}
bool TCustomQNField::IsNull() const { return true; }
bool TCustomQNField::IsEmpty() const { return IsNull() || IsDefaultValue(); }
bool TCustomQNField::IsDefaultValue() const { return false; }
String TCustomQNField::GetMinValueText() const { return {}; }
String TCustomQNField::GetMaxValueText() const { return {}; }
Double TCustomQNField::GetMinValue() const { return -1.1E17; }
Double TCustomQNField::GetMaxValue() const { return 1.1E17; }
Double TCustomQNField::GetIncrement() const { return NoDoubleValue; }
Byte TCustomQNField::GetDecimals() const { return 0; }
bool TCustomQNField::GetAsBoolean() const { return false; }
Byte TCustomQNField::GetAsBooleanExt() const { return NoBooleanExtValue; }
Double TCustomQNField::GetAsDouble() const { return NoDoubleValue; }
Integer TCustomQNField::GetAsInteger() const { return NoIntegerValue; }
Word TCustomQNField::GetAsWord() const { return NoWordValue; }
Byte TCustomQNField::GetAsByte() const { return NoByteValue; }
String TCustomQNField::GetAsString() const { return {}; }
bool TCustomQNField::GetValueAsBoolean() const { return GetAsBoolean(); }
Byte TCustomQNField::GetValueAsBooleanExt() const { return GetAsBooleanExt(); }
Double TCustomQNField::GetValueAsDouble() const { return GetAsDouble(); }
Integer TCustomQNField::GetValueAsInteger() const { return GetAsInteger(); }
Word TCustomQNField::GetValueAsWord() const { return GetAsWord(); }
Byte TCustomQNField::GetValueAsByte() const { return GetAsByte(); }
String TCustomQNField::GetValueAsString() const { return GetAsString(); }
void TCustomQNField::Clear() { RefreshControls(false, false, false); }
bool TCustomQNField::StoreValue(const Variant&) { return true; }
void TCustomQNField::Change()
{
    if (OnChange) OnChange(this);
}
TColor TCustomQNField::FieldColor() const { return FBackGroundColor; }
TColor TCustomQNField::FieldFontColor() const { return FFontColor; }
TColor TCustomQNField::FocusColor() const { return FDesignBackGroundColor; }
TColor TCustomQNField::FocusFontColor() const { return FDesignFontColor; }
TColor TCustomQNField::GetBackGroundColor() const { return FBackGroundColor; }
void TCustomQNField::SetBackGroundColor(TColor value) { FBackGroundColor = value; }
TColor TCustomQNField::GetFontColor() const { return FFontColor; }
void TCustomQNField::SetFontColor(TColor value) { FFontColor = value; }
void TCustomQNField::SetValueMode(TValueMode value) { FValueMode = value; }
void TCustomQNField::Loaded() { inherited::Loaded(); }
void TCustomQNField::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
}
void TCustomQNField::SetStateBit(Byte bit, bool on) const
{
    if (on)
        FState |= bit;
    else
        FState &= static_cast<Byte>(~bit);
}
