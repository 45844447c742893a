#pragma once

#include "controls/CustomQNGroupBox.h"
#include "records/BoundFieldLink.h"
#include "records/QNBoundControl.h"

// A group box shown, enabled and optionally captioned as its field, so that it
// comes and goes with the field's editing controls. The options are set in code.
class TCustomQNDBGroupBox : public TCustomQNGroupBox, public IQNBoundControl {
    KELVO_CLASS(TCustomQNDBGroupBox, TCustomQNGroupBox)

    explicit TCustomQNDBGroupBox(TComponent* owner) : TCustomQNGroupBox(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    bool FieldCaption { false };
    bool VisibleAsField { true };

    void ShowFieldValue() override;
    bool SkipsWriteBack() const override { return true; }
    void ReleaseField() override { SetQNField(nullptr); }

private:
    TBoundFieldLink FLink { *this };
};
