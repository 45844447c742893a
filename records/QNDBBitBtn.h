#pragma once

#include "platform/stdctrls/BitBtn.h"
#include "records/FieldFollowingButton.h"

// A bitmap button enabled, shown and optionally captioned as its field.
class TQNDBBitBtn : public TFieldFollowingButton<TBitBtn> {
    KELVO_CLASS(TQNDBBitBtn, TBitBtn)

    explicit TQNDBBitBtn(TComponent* owner) : TFieldFollowingButton(owner) {}
    // Forgets CurrentControl.
    ~TQNDBBitBtn() override;
};
