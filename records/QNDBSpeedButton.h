#pragma once

#include "controls/QNSpeedButton.h"
#include "records/FieldFollowingControl.h"

// A speed button enabled, shown and optionally captioned as its field.
class TQNDBSpeedButton : public TFieldFollowingControl<TQNSpeedButton> {
    KELVO_CLASS(TQNDBSpeedButton, TQNSpeedButton)

    explicit TQNDBSpeedButton(TComponent* owner) : TFieldFollowingControl(owner) {}
};
