/*
 * Maps a cell value to a check-box state and gives the value a click produces. Clear values, and
 * values that cannot be read as Boolean, show grayed when AllowGrayed is set, otherwise unchecked.
 */
#include "platform/pack/editors/cxCheckBoxProperties.h"

#include "platform/rtl/Exceptions.h"

KELVO_DEFINE_CLASS(TcxCheckBoxProperties, TcxCustomEditProperties)

void TcxCheckBoxProperties::SetAllowGrayed(bool value) { SetEditProperty(*this, FAllowGrayed, value); }

TcxCheckBoxState CheckBoxStateOf(const Variant& value, bool allowGrayed)
{
    // A clear value shows grayed only when grayed is allowed.
    if (VarIsClear(value)) return allowGrayed ? TcxCheckBoxState::cbsGrayed : TcxCheckBoxState::cbsUnchecked;
    try {
        return value.AsBoolean() ? TcxCheckBoxState::cbsChecked : TcxCheckBoxState::cbsUnchecked;
    } catch (const Exception&) {
        // A value that is no Boolean shows as no value.
        return allowGrayed ? TcxCheckBoxState::cbsGrayed : TcxCheckBoxState::cbsUnchecked;
    }
}

Variant TcxCheckBoxProperties::NextValue(const Variant& value) const
{
    switch (CheckBoxStateOf(value, FAllowGrayed)) {
    case TcxCheckBoxState::cbsUnchecked: return Variant(true);
    // Clicks cycle unchecked, then true, then Null when grayed is allowed, otherwise back to
    // false.
    case TcxCheckBoxState::cbsChecked: return FAllowGrayed ? Null() : Variant(false);
    case TcxCheckBoxState::cbsGrayed: break;
    }
    // A grayed box goes to false, which shows as unchecked.
    return Variant(false);
}

const TClassInfo& TcxCheckBoxProperties::GetContainerClass() const { return TcxCheckBoxProperties::ClassInfo(); }

void TcxCheckBoxProperties::DoAssign(const TcxCustomEditProperties& source)
{
    inherited::DoAssign(source);
    if (const auto* checkBox = As<TcxCheckBoxProperties>(&source)) SetAllowGrayed(checkBox->FAllowGrayed);
}
