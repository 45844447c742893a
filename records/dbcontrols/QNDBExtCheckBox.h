#pragma once

#include "records/dbcontrols/CustomQNDBCheckBox.h"

// The owner-drawn check box bound to a boolean field, always captioned by the
// field and in the field's font colour; it fires no control events.
class TQNDBExtCheckBox : public TCustomQNDBCheckBox {
    KELVO_CLASS(TQNDBExtCheckBox, TCustomQNDBCheckBox)

    explicit TQNDBExtCheckBox(TComponent* owner) : TCustomQNDBCheckBox(owner) {}

protected:
    bool CaptionFromField() const override { return true; }
    // The field's font colour, else the window text colour.
    void ApplyFieldLook(const TCustomQNField& field) override;
};

// TQNDBExtCheckBox becomes creatable by name.
void InitializeQNDBExtCheckBoxUnit();
void FinalizeQNDBExtCheckBoxUnit();
