/*
 * Implements the spin settings. The setters report changes through SetEditProperty, and Constrain
 * rounds and clamps numbers. ValueOfText parses the editor's text through Constrain, and
 * FormatValue makes the edit or display text with the matching format. DoAssign adds the spin
 * settings to the base copy when the source has them.
 */
#include "platform/pack/editors/cxSpinEditProperties.h"

#include "platform/pack/editors/cxSpinEdit.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatConversions.h"
#include "platform/rtl/Math.h"

#include <algorithm>
#include <cmath>

KELVO_DEFINE_CLASS(TcxSpinEditProperties, TcxCustomButtonEditProperties)

TcxSpinEditProperties::TcxSpinEditProperties()
{
    // A spin editor steps with the keys; it has no button of its own.
    Buttons().Clear();
}

void TcxSpinEditProperties::SetValueType(TcxSpinEditValueType value) { SetEditProperty(*this, FValueType, value); }
void TcxSpinEditProperties::SetDisplayFormat(const String& value) { SetEditProperty(*this, FDisplayFormat, value); }
void TcxSpinEditProperties::SetEditFormat(const String& value) { SetEditProperty(*this, FEditFormat, value); }
void TcxSpinEditProperties::SetMinValue(Double value) { SetEditProperty(*this, FMinValue, value); }
void TcxSpinEditProperties::SetMaxValue(Double value) { SetEditProperty(*this, FMaxValue, value); }
void TcxSpinEditProperties::SetIncrement(Double value) { SetEditProperty(*this, FIncrement, value); }

Double TcxSpinEditProperties::Constrain(Double value) const
{
    // Rounding comes before the clamp, so a vtInt value stays whole unless a bound itself is
    // fractional.
    if (FValueType == vtInt) value = std::round(value);
    if (!HasRange()) return value;
    // Bounds in either order work; e.g. MinValue 10 and MaxValue 5 clamp 12 to 10 and 3 to 5.
    return std::clamp(value, std::min(FMinValue, FMaxValue), std::max(FMinValue, FMaxValue));
}

Variant TcxSpinEditProperties::ValueOfText(const String& text) const
{
    Double number = 0;
    // Text that does not parse gives Null, not 0.
    if (!TryStrToFloat(text, number)) return Null();
    number = Constrain(number);
    // For vtInt the number is already rounded, e.g. "2.6" gives 3.
    if (FValueType == vtInt) return Variant(static_cast<Integer>(number));
    return Variant(number);
}

String TcxSpinEditProperties::FormatValue(const String& format, const Variant& value) const
{
    // A clear value shows as empty text.
    if (VarIsClear(value)) return {};
    try {
        const Double number = value.AsDouble();
        if (!format.empty()) return FormatFloat(format, number);
        // Without a format, vtInt shows the rounded whole number (2.5 shows 3) and vtFloat shows
        // the plain float text.
        return FValueType == vtInt ? VarToStr(Variant(static_cast<Int64>(std::round(number)))) : FloatToStr(number);
    } catch (const Exception&) {
        return VarToStr(value);
    }
}

String TcxSpinEditProperties::GetEditText(const Variant& value) const { return FormatValue(FEditFormat, value); }

String TcxSpinEditProperties::GetDisplayText(const Variant& value) const { return FormatValue(FDisplayFormat, value); }

const TClassInfo& TcxSpinEditProperties::GetContainerClass() const { return TcxSpinEdit::ClassInfo(); }

void TcxSpinEditProperties::DoAssign(const TcxCustomEditProperties& source)
{
    // The base settings are copied first; the spin ones only when the source is spin properties
    // too, all within the update Assign keeps open.
    inherited::DoAssign(source);
    const auto* spin = As<TcxSpinEditProperties>(&source);
    if (!spin) return;
    SetValueType(spin->FValueType);
    SetDisplayFormat(spin->FDisplayFormat);
    SetEditFormat(spin->FEditFormat);
    SetMinValue(spin->FMinValue);
    SetMaxValue(spin->FMaxValue);
    SetIncrement(spin->FIncrement);
}
