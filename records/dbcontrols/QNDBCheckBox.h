#pragma once

#include "records/dbcontrols/CustomQNDBCheckBox.h"

// The owner-drawn check box bound to a boolean field. Its caption is the
// field's while FieldCaption is on, else the one it was given; entering and
// leaving it fire the field's control events.
class TQNDBCheckBox : public TCustomQNDBCheckBox {
    KELVO_CLASS(TQNDBCheckBox, TCustomQNDBCheckBox)

    explicit TQNDBCheckBox(TComponent* owner) : TCustomQNDBCheckBox(owner) {}

    bool GetFieldCaption() const { return FFieldCaption; }
    void SetFieldCaption(bool value);

protected:
    bool CaptionFromField() const override { return FFieldCaption; }
    void DoEnter() override;
    void DoExit() override;

private:
    bool FFieldCaption { true };
};

// TQNDBCheckBox becomes creatable by name.
void InitializeQNDBCheckBoxUnit();
void FinalizeQNDBCheckBoxUnit();
