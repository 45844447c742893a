#pragma once

#include "platform/pack/editors/cxEditProperties.h"

// A cell's check box: checked for a true value. With AllowGrayed a third,
// grayed state stands for no value (Null); without, a click only toggles.
class TcxCheckBoxProperties : public TcxCustomEditProperties {
    KELVO_CLASS(TcxCheckBoxProperties, TcxCustomEditProperties)

    TcxCheckBoxProperties() = default;

    bool GetAllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool value);

    // The value after a click on the box: unchecked, checked, then grayed when allowed.
    Variant NextValue(const Variant& value) const;
    // No editor window: the tree list toggles the value in the cell.
    const TClassInfo& GetContainerClass() const override;
    // The box is drawn, not a text.
    String GetDisplayText(const Variant&) const override { return {}; }

protected:
    void DoAssign(const TcxCustomEditProperties& source) override;

private:
    bool FAllowGrayed { false };
};

// The state a value shows in a check box: checked, unchecked or grayed (no value).
enum class TcxCheckBoxState { cbsUnchecked, cbsChecked, cbsGrayed };
TcxCheckBoxState CheckBoxStateOf(const Variant& value, bool allowGrayed);
