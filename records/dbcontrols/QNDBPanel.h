#pragma once

#include "controls/static/QNPanel.h"
#include "records/dbcontrols/FieldFollowingControl.h"

// A panel shown, enabled and optionally captioned and coloured as its field.
// The options are set in code.
class TCustomQNDBPanel : public TFieldFollowingControl<TQNPanel> {
    KELVO_CLASS(TCustomQNDBPanel, TQNPanel)

    explicit TCustomQNDBPanel(TComponent* owner) : TFieldFollowingControl(owner) {}

    // Takes the field's caption as FieldCaption does.
    bool CaptionAsField { false };
    // The field's background and font colours, each unless it is clNone.
    bool FieldColor { false };

    bool SkipsWriteBack() const override { return true; }

protected:
    void TakeFieldLook(const TCustomQNField& field) override;
};
