#pragma once

#include "platform/stdctrls/Buttons.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNBoundControl.h"

class TCustomBooleanField;

// A radio button bound to a boolean field: checked while the field is True.
// Checking it unchecks the other bound radio buttons beside it (same parent),
// whose fields are left alone, and a click writes True to its own field.
class TQNDBRadioButton : public TButtonControl, public IQNBoundControl {
    KELVO_CLASS(TQNDBRadioButton, TButtonControl)

    explicit TQNDBRadioButton(TComponent* owner);

    TQNField0* GetQNField() const { return FLink.QNField(); }
    // Only a boolean field binds; any other brings up "Wrong field type".
    void SetQNField(TQNField0* value);
    TCustomBooleanField* GetField() const;

    // A click writes the state to the field at once.
    bool SetFieldDataAfterClick { true };
    // The root method a resource bound OnClick to.
    String OnClickMethod;

    // The window's state while it exists.
    bool GetChecked() const override;
    // Checking unchecks the siblings and runs Click, unless clicks are disabled
    // or a refresh puts the state up.
    void SetChecked(bool value) override;
    // taLeftJustify puts the caption left of the circle; a change makes the window anew.
    TLeftRight GetAlignment() const { return FAlignment; }
    void SetAlignment(TLeftRight value);

    void ShowFieldValue() override;
    void ApplyFieldProperties() override;
    void StoreToField() override;
    void ReleaseField() override { SetQNField(nullptr); }

    // OnClick, then the write-back.
    void Click() override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    // The window's click checks the button.
    void ButtonClicked() override { SetChecked(true); }
    // F1 goes to the shared help handler.
    void KeyDown(Word& key, TShiftState shift) override;

private:
    void UncheckSiblings();

    TBoundFieldLink FLink { *this };
    TLeftRight FAlignment { taRightJustify };
    bool FChecked { false };
};

// TQNDBRadioButton becomes creatable by name.
void InitializeQNDBRadioButtonUnit();
void FinalizeQNDBRadioButtonUnit();
