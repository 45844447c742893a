#pragma once

#include "platform/stdctrls/SpeedButtons.h"

#include <functional>

enum TSpeedButtonPaintMode { sbpm_Standard, sbpm_FlatWithBorder };
enum TControlEventType { cet_Show, cet_Hide, cet_Free, cet_Click };
using TControlEvent = std::function<void(TControl* sender, TControlEventType event)>;

// A speed button that reports its life to one handler: its clicks (after
// OnClick), every change of Visible and its end.
class TQNSpeedButton : public TSpeedButton {
    KELVO_CLASS(TQNSpeedButton, TSpeedButton)
    KELVO_MESSAGE_MAP()

    explicit TQNSpeedButton(TComponent* owner) : TSpeedButton(owner) {}
    // Forgets CurrentControl, then reports cet_Free.
    ~TQNSpeedButton() override;

    // Stored and repainted; both modes paint as the platform's button.
    TSpeedButtonPaintMode GetPaintMode() const { return FPaintMode; }
    void SetPaintMode(TSpeedButtonPaintMode value);

    void Click() override;

    TControlEvent OnControlEvent;
    String OnControlEventMethod;

private:
    void CMHintShow(TMessage& message);
    void CMVisibleChanged(TMessage& message);
    void Report(TControlEventType event);

    TSpeedButtonPaintMode FPaintMode { sbpm_Standard };
};
