#pragma once

#include "platform/ui/CustomControl.h"

// A frame around a group of controls with the caption set into its top line;
// the client area for the children lies below the caption.
// Ctl3D gives the etched two-colour frame; off, a single line in clWindowFrame.
class TCustomGroupBox : public TCustomControl {
    KELVO_CLASS(TCustomGroupBox, TCustomControl)
    KELVO_MESSAGE_MAP()

    explicit TCustomGroupBox(TComponent* owner);
    ~TCustomGroupBox() override;

    // The area below the caption and inside the frame, where children go.
    void AdjustClientRect(TRect& rect) const;

protected:
    void Paint() override;
    // The frame in Frame: etched in two colours with Ctl3D, else one line in
    // clWindowFrame.
    void PaintFrame(TCanvas& canvas, TRect frame) const;

private:
    void CMRepaintingChange(TMessage& message);
    // The caption's height in the control's font.
    Integer CaptionHeight() const;
};

class TGroupBox : public TCustomGroupBox {
    KELVO_CLASS(TGroupBox, TCustomGroupBox)

    explicit TGroupBox(TComponent* owner) : TCustomGroupBox(owner) {}
};
