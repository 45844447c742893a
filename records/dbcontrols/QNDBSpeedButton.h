#pragma once

#include "controls/static/QNSpeedButton.h"
#include "records/dbcontrols/FieldFollowingControl.h"

// A speed button enabled, shown and optionally captioned as its field.
class TQNDBSpeedButton : public TFieldFollowingControl<TQNSpeedButton> {
    KELVO_CLASS(TQNDBSpeedButton, TQNSpeedButton)

    explicit TQNDBSpeedButton(TComponent* owner) : TFieldFollowingControl(owner) {}
};
