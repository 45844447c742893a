#pragma once

#include "platform/pack/editors/cxButtonEditProperties.h"

// Whether a spin editor steps whole numbers or floating-point ones.
enum TcxSpinEditValueType { vtInt, vtFloat };

// A cell's spin editor: Up and Down step the value by Increment within
// MinValue..MaxValue (no range while both are 0). DisplayFormat shapes the
// cell's text and EditFormat the editor's (FormatFloat; empty: the plain number).
class TcxSpinEditProperties : public TcxCustomButtonEditProperties {
    KELVO_CLASS(TcxSpinEditProperties, TcxCustomButtonEditProperties)

    TcxSpinEditProperties();

    TcxSpinEditValueType GetValueType() const { return FValueType; }
    void SetValueType(TcxSpinEditValueType value);
    const String& GetDisplayFormat() const { return FDisplayFormat; }
    void SetDisplayFormat(const String& value);
    const String& GetEditFormat() const { return FEditFormat; }
    void SetEditFormat(const String& value);
    Double GetMinValue() const { return FMinValue; }
    void SetMinValue(Double value);
    Double GetMaxValue() const { return FMaxValue; }
    void SetMaxValue(Double value);
    Double GetIncrement() const { return FIncrement; }
    void SetIncrement(Double value);

    bool HasRange() const { return FMinValue != 0 || FMaxValue != 0; }
    // Value brought into the range, whole for vtInt.
    Double Constrain(Double value) const;
    // The value of Text as the editor's type; Null for a text that is no number.
    Variant ValueOfText(const String& text) const;
    String GetEditText(const Variant& value) const;

    const TClassInfo& GetContainerClass() const override;
    String GetDisplayText(const Variant& value) const override;

protected:
    void DoAssign(const TcxCustomEditProperties& source) override;

private:
    String FormatValue(const String& format, const Variant& value) const;

    TcxSpinEditValueType FValueType { vtInt };
    String FDisplayFormat;
    String FEditFormat;
    Double FMinValue { 0 };
    Double FMaxValue { 0 };
    Double FIncrement { 1 };
};
