#pragma once

#include "controls/static/CustomQNLabel.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNBoundControl.h"

// A label whose text is its field's caption, shown and enabled as its field.
// While designing it shows "??" until it has a field with a caption.
class TCustomDBCaptionLabel : public TCustomQNLabel, public IQNBoundControl {
    KELVO_CLASS(TCustomDBCaptionLabel, TCustomQNLabel)

    explicit TCustomDBCaptionLabel(TComponent* owner) : TCustomQNLabel(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    // Both refreshes of the field come here.
    void ShowFieldValue() override { RefreshFieldCaption(); }
    bool SkipsWriteBack() const override { return true; }
    void ReleaseField() override { SetQNField(nullptr); }

protected:
    // Visibility and enabled state from the field, then the label sizes itself
    // to the caption and repaints.
    virtual void RefreshFieldCaption();
    String GetLabelText() const override;

private:
    TBoundFieldLink FLink { *this };
};

class TQNDBCaptionLabel : public TCustomDBCaptionLabel {
    KELVO_CLASS(TQNDBCaptionLabel, TCustomDBCaptionLabel)

    explicit TQNDBCaptionLabel(TComponent* owner) : TCustomDBCaptionLabel(owner) {}
};
