#pragma once

#include "controls/QNSpeedButton.h"
#include "records/FieldFollowingButton.h"

// A speed button enabled, shown and optionally captioned as its field.
class TQNDBSpeedButton : public TFieldFollowingButton<TQNSpeedButton> {
    KELVO_CLASS(TQNDBSpeedButton, TQNSpeedButton)

    explicit TQNDBSpeedButton(TComponent* owner) : TFieldFollowingButton(owner) {}
};
