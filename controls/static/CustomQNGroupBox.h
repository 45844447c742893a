#pragma once

#include "platform/stdctrls/GroupBoxes.h"

// A group box whose caption may carry mark-up; with visual styles on, its frame
// is the themed group box. It forgets CurrentControl when it goes, and its hint
// shows only while ShowControlHints is on.
class TCustomQNGroupBox : public TCustomGroupBox {
    KELVO_CLASS(TCustomQNGroupBox, TCustomGroupBox)
    KELVO_MESSAGE_MAP()

    explicit TCustomQNGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
    ~TCustomQNGroupBox() override;

protected:
    void Paint() override;

private:
    void CMHintShow(TMessage& message);
    void PaintCaption(Integer captionHeight);
};
