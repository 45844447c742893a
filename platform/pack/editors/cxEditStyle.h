#pragma once

#include "platform/classes/Events.h"
#include "platform/classes/Persistent.h"
#include "platform/graphics/Colors.h"

// How an editor looks in one of its states: its colour and its text's colour;
// clDefault takes the editor's plain style's, and that the window colours.
class TcxEditStyle : public TPersistent {
    KELVO_CLASS(TcxEditStyle, TPersistent)

    TcxEditStyle() = default;

    TColor GetColor() const { return FColor; }
    void SetColor(TColor value);
    TColor GetTextColor() const { return FTextColor; }
    void SetTextColor(TColor value);

    void Assign(const TPersistent* source) override;

    TNotifyEvent OnChanged;

private:
    void Changed();

    TColor FColor { clDefault };
    TColor FTextColor { clDefault };
};
