#pragma once

#include "platform/pack/editors/cxButtonEdit.h"
#include "platform/pack/editors/cxSpinEditProperties.h"

// An editor of a number: Up and Down step it by the properties' Increment
// within their range; the value is the text read as a number of the value type.
class TcxSpinEdit : public TcxCustomButtonEdit {
    KELVO_CLASS(TcxSpinEdit, TcxCustomButtonEdit)

    explicit TcxSpinEdit(TComponent* owner) : TcxCustomButtonEdit(owner) {}

    TcxSpinEditProperties* GetActiveProperties();

    // Null for a text that is no number.
    Variant GetEditValue() override;

protected:
    const TClassInfo& GetPropertiesClass() const override { return TcxSpinEditProperties::ClassInfo(); }
    String EditTextOf(const Variant& value) override;
    void KeyDown(Word& key, TShiftState shift) override;

private:
    void Step(Integer direction);
};
