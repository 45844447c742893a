#pragma once

#include "platform/rtl/Utf.h"
#include "records/fields/CustomQNField.h"

#include <string>

// A floating-point field (data type 7) with a range of its own; without a value
// it is null.
class TNumberField : public TCustomQNField {
public:
    explicit TNumberField(TComponent* owner) : TCustomQNField(owner) {}

    Byte GetDataType() const override { return 7; }
    bool IsNull() const override { return Value == NoDoubleValue; }
    Variant GetAsVariant() const override { return IsNull() ? Null() : Variant(Value); }
    void SetAsVariant(const Variant& value) override { Set(value.AsDouble()); }
    // As a host's numeric field takes a typed number.
    void SetAsString(const String& value) override { Set(value.empty() ? NoDoubleValue : std::stod(StringToUtf8(value))); }
    Double GetMinValue() const override { return Min; }
    Double GetMaxValue() const override { return Max; }

    void Set(Double value)
    {
        if (value == Value) return;
        Value = value;
        Change();
        RefreshControls(false, false, false);
    }
    void SetRange(Double min, Double max)
    {
        Min = min;
        Max = max;
        RefreshControls(true, false, false);
    }

    Double Value { NoDoubleValue };
    Double Min { 0 };
    Double Max { 10 };
};
