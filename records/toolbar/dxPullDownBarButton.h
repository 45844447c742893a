#pragma once

#include "platform/pack/bars/dxBarButton.h"
#include "tools/pick/PickEvents.h"

// A bar button whose press, held for PullDownDelay (or a moment with
// QuickPullDown), or double click, hands the toolbar's pull-down to OnPullDown;
// without a handler it drops its menu down then. A short click stays a click.
// A small triangle in its lower right corner marks it.
class TdxPullDownBarButton : public TdxBarButton {
    KELVO_CLASS(TdxPullDownBarButton, TdxBarButton)

    explicit TdxPullDownBarButton(TComponent* owner) : TdxBarButton(owner) {}

    TQNPullDownEvent OnPullDown;
    String OnPullDownMethod;
    // The pull-down follows the press after 1 ms instead of PullDownDelay.
    bool QuickPullDown { false };
    bool GetDrawBlackTriangle() const { return FDrawBlackTriangle; }
    void SetDrawBlackTriangle(bool value) { SetAndUpdate(FDrawBlackTriangle, value); }

private:
    bool FDrawBlackTriangle { true };
};

// The pull-down button's control. One timer serves every pull-down button: a
// press on any of them takes it over.
class TdxPullDownBarButtonControl : public TdxBarButtonControl {
    KELVO_CLASS(TdxPullDownBarButtonControl, TdxBarButtonControl)

    explicit TdxPullDownBarButtonControl(TdxBarItemLink& link) : TdxBarButtonControl(link) {}
    // Stops being current, and stops the timer when its tick is this control's.
    ~TdxPullDownBarButtonControl() override;

    TdxPullDownBarButton* Item() const;

    // While another pull-down control is current, an immediate activation takes
    // over: it drops its menu down (without OnPullDown) and shows checked.
    void ControlActivate(bool immediately, bool byMouse) override;
    void ControlClick(bool byMouse) override;
    void ControlUnclick(bool byMouse) override;
    void Paint(TCanvas& canvas, const TRect& rect) override;
    // No arrow part: the press and hold takes its place.
    Integer GetArrowWidth() const override { return 0; }
    bool WantsDblClick() const override { return true; }
    void DoDblClick() override;

    // The shared timer fired: pulls down when the press still goes on.
    void PullDownTimerTick();

private:
    bool IsHeld() const;
    // OnPullDown, or else the drop-down menu.
    void PullDownOrDropDown();
    void PaintTriangle(TCanvas& canvas, const TRect& rect) const;
};

// The side of the corner triangle of a button Height pixels high.
Integer PullDownTriangleSize(Integer height);
