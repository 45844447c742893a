#pragma once

#include "records/fields/QNField.h"

// The base of the fields that may hold an expression instead of a plain value:
// the formula accessors and the default-value rule for expressions.
class TQNFormulaField : public TQNField {
    KELVO_CLASS(TQNFormulaField, TQNField)

    explicit TQNFormulaField(TComponent* owner) : TQNField(owner) {}

    // With formulas enabled: True exactly when the field holds a value and its
    // formula is blank.
    bool IsDefaultValue() const override;

    // The empty text here.
    virtual void GetFormula(String& text) const;
    // Keeps no formula here.
    virtual void SetFormula(const String& text);

    bool GetFormulaEnabled() const { return FFormulaEnabled; }
    // A change refreshes the bound controls' properties.
    void SetFormulaEnabled(bool value);

private:
    bool FFormulaEnabled { false };
};
