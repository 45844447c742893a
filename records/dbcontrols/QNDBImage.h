#pragma once

#include "platform/stdctrls/Images.h"
#include "records/dbcontrols/FieldShownControl.h"

// An image that shows while its field's controls do. Its hint shows only while
// ShowControlHints is on.
class TQNDBImage : public TFieldShownControl<TImage> {
    KELVO_CLASS(TQNDBImage, TImage)
    KELVO_MESSAGE_MAP()

    explicit TQNDBImage(TComponent* owner) : TFieldShownControl(owner) {}
    // Forgets CurrentControl.
    ~TQNDBImage() override;

private:
    void CMHintShow(TMessage& message);
};
