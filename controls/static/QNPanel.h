#pragma once

#include "platform/pack/pagecontrol/cxStyles.h"
#include "platform/stdctrls/Panels.h"

// The platform panel with the library's conventions: it forgets CurrentControl
// when it goes, and its hint shows only while ShowControlHints is on.
class TQNPanel0 : public TPanel {
    KELVO_CLASS(TQNPanel0, TPanel)
    KELVO_MESSAGE_MAP()

    explicit TQNPanel0(TComponent* owner) : TPanel(owner) {}
    ~TQNPanel0() override;

private:
    void CMHintShow(TMessage& message);
};

// A panel that can take its colour and font from a style of the component
// pack, and follows every change of it. Its caption may carry mark-up.
class TQNPanel : public TQNPanel0, private IcxStyleChangeListener {
    KELVO_CLASS(TQNPanel, TQNPanel0)

    explicit TQNPanel(TComponent* owner) : TQNPanel0(owner) {}
    // Stops listening to the style first.
    ~TQNPanel() override;

    // Not owned. A style is applied at once and again at each of its changes;
    // nil stops listening and leaves Color and Font as they are, and so does
    // the style going away.
    TcxStyle* GetStyle() const { return FStyle; }
    void SetStyle(TcxStyle* value);

protected:
    // Painted as the platform panel, but the background is always filled (there
    // is no themed parent-background variant) and the caption is marked-up text.
    bool ShowsParentBackground() const override { return false; }
    void DrawCaption(TCanvas& canvas, TRect& rect, Cardinal flags) override;

private:
    void StyleChanged(TcxStyle* sender) override;
    void StyleRemoved(TcxStyle* sender) override;
    void ApplyStyle();

    TcxStyle* FStyle { nullptr };
};
