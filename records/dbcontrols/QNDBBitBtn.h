#pragma once

#include "platform/stdctrls/BitBtn.h"
#include "records/dbcontrols/FieldFollowingControl.h"

// A bitmap button enabled, shown and optionally captioned as its field.
class TQNDBBitBtn : public TFieldFollowingControl<TBitBtn> {
    KELVO_CLASS(TQNDBBitBtn, TBitBtn)

    explicit TQNDBBitBtn(TComponent* owner) : TFieldFollowingControl(owner) {}
    // Forgets CurrentControl.
    ~TQNDBBitBtn() override;
};
