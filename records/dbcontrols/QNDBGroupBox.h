#pragma once

#include "controls/static/CustomQNGroupBox.h"
#include "records/dbcontrols/FieldFollowingControl.h"

// A group box shown, enabled and optionally captioned as its field, so that it
// comes and goes with the field's editing controls. The options are set in code.
class TCustomQNDBGroupBox : public TFieldFollowingControl<TCustomQNGroupBox> {
    KELVO_CLASS(TCustomQNDBGroupBox, TCustomQNGroupBox)

    explicit TCustomQNDBGroupBox(TComponent* owner) : TFieldFollowingControl(owner) {}

    bool SkipsWriteBack() const override { return true; }
};
