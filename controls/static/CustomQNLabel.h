#pragma once

#include "platform/stdctrls/Labels.h"
#include "tools/numbers/NoValues.h"

struct TPublishedProperties;

enum TAddDotsStyle { adsNo, adsDots };

// A label whose caption may carry mark-up, with its own line spacing and an
// optional dotted leader that joins the text to the far edge. Its hint shows
// only while ShowControlHints is on.
class TCustomQNLabel : public TCustomLabel {
    KELVO_CLASS(TCustomQNLabel, TCustomLabel)
    KELVO_MESSAGE_MAP()

    explicit TCustomQNLabel(TComponent* owner) : TCustomLabel(owner) {}
    // Forgets CurrentControl.
    ~TCustomQNLabel() override;

    // The factor every line's height is drawn with. 0 or less becomes 1, values
    // below 0.1 become 0.1.
    Double GetLineSpaceing() const { return FLineSpaceing; }
    void SetLineSpaceing(Double value);
    // adsDots draws a leader from the text to the far edge, unless AutoSize.
    TAddDotsStyle GetAddDotsStyle() const { return FAddDotsStyle; }
    void SetAddDotsStyle(TAddDotsStyle value);

    // How far the first line is moved down so that a line raised by the line
    // factor still shows: found by the last measuring; NoIntValue before.
    Integer GetTextOffset() const { return FTextOffset; }

    // The root methods a resource bound the mouse events to.
    String OnClickMethod, OnDblClickMethod, OnMouseDownMethod, OnMouseMoveMethod, OnMouseUpMethod;

protected:
    // Draws, or with DT_CALCRECT measures, the marked-up text. A blank text
    // measures as the rectangle it is given.
    void DoDrawText(TRect& rect, Cardinal flags) override;

private:
    void CMHintShow(TMessage& message);
    void CMTextOrFontChanged(TMessage& message);
    void DrawLeader(const TRect& rect, const TRect& textRect, Cardinal flags);
    // The rectangle the text takes when drawn from TextRect's top left.
    TRect MeasuredText(const TRect& textRect, Cardinal flags);

    Double FLineSpaceing { 1.0 };
    Integer FTextOffset { NoIntValue };
    TAddDotsStyle FAddDotsStyle { adsNo };
};

// What TQNLabel publishes, for the other published labels to list too.
const TPublishedProperties& QNLabelProperties();

// The published label of the framework.
class TQNLabel : public TCustomQNLabel {
    KELVO_CLASS(TQNLabel, TCustomQNLabel)

    explicit TQNLabel(TComponent* owner) : TCustomQNLabel(owner) {}
};
