#pragma once

#include "controls/QNPanel.h"
#include "records/BoundFieldLink.h"
#include "records/QNBoundControl.h"

// A panel shown, enabled and optionally captioned and coloured as its field.
// The options are set in code.
class TCustomQNDBPanel : public TQNPanel, public IQNBoundControl {
    KELVO_CLASS(TCustomQNDBPanel, TQNPanel)

    explicit TCustomQNDBPanel(TComponent* owner) : TQNPanel(owner) {}

    TQNField0* GetQNField() const { return FLink.QNField(); }
    void SetQNField(TQNField0* value);
    TCustomQNField* GetField() const { return FLink.Field(); }

    // Either one takes the field's caption.
    bool FieldCaption { false };
    bool CaptionAsField { false };
    // The field's background and font colours, each unless it is clNone.
    bool FieldColor { false };
    bool VisibleAsField { true };

    void ShowFieldValue() override;
    bool SkipsWriteBack() const override { return true; }
    void ReleaseField() override { SetQNField(nullptr); }

private:
    TBoundFieldLink FLink { *this };
};
