#pragma once

#include "platform/graphics/Colors.h"
#include "platform/rtl/Geometry.h"
#include "platform/ui/WindowHandles.h"
#include "tools/drawing/EditButtonDrawing.h"

class TCanvas;
class TCustomEdit;
class TTimer;

// What the button strip asks of the edit that holds it.
class TEditButtonStripHost {
public:
    virtual TBtnStyleAll GetBtnStyle() const = 0;
    virtual void UpClick() = 0;
    virtual void DownClick() = 0;
    // The pull-down button was pressed: X and Y are the screen position of the
    // edit's client origin, W and H the edit's Width and Height.
    virtual void DoPullDown(Integer x, Integer y, Integer w, Integer h) = 0;
    // The colour of the last unfocused painting; Color while there was none.
    virtual TColor GetPaintedColor() = 0;

protected:
    ~TEditButtonStripHost() = default;
};

// The strip of owner-drawn buttons in the non-client area at an edit's right
// edge: spin buttons, or one button of another style, with pressed and hot
// looks and the spin buttons' auto-repeat. The edit holds one and hands it the
// messages below from its own handlers, each with the edit's inherited
// handling, which the strip runs where it belongs.
class TEditButtonStrip {
public:
    TEditButtonStrip(TCustomEdit& edit, TEditButtonStripHost& host);
    TEditButtonStrip(const TEditButtonStrip&) = delete;
    TEditButtonStrip& operator=(const TEditButtonStrip&) = delete;

    void WMNCCalcSize(TMessage& message, const TWndMethod& inherited);
    void WMNCHitTest(TMessage& message, const TWndMethod& inherited);
    void WMNCPaint(TMessage& message, const TWndMethod& inherited);
    void WMNCLButtonDown(TMessage& message, const TWndMethod& inherited);
    // Spin buttons take it without passing it on.
    void WMNCMouseMove(TMessage& message, const TWndMethod& inherited);
    void WMNCLButtonUp(TMessage& message, const TWndMethod& inherited);
    // The release of a spin press, which holds the capture.
    void WMLButtonUp(TMessage& message, const TWndMethod& inherited);
    void WMKillFocus(TMessage& message, const TWndMethod& inherited);
    // The pointer left the edit, also straight from the strip: nothing is hot.
    void CMMouseLeave(TMessage& message, const TWndMethod& inherited);

    // The style is not btnsNo and the edit is not ReadOnly.
    bool Shown() const;
    // In window coordinates; empty while the strip is not shown.
    TRect ButtonRect() const;
    // Draws the strip on DC, or on the edit's window DC when DC is nullptr.
    void Paint(TCanvas* dc = nullptr);
    // The repeat timer goes; the edit frees it with itself anyway, as its owner.
    void FreeRepeatTimer();

    // The mouse is over the strip (set by the hit test).
    bool ButtonHot { false };
    // The BtnState* flags of EditButtonDrawing.h.
    Byte ButtonState { 0 };
    // The spin buttons' auto-repeat, owned by the edit; nullptr while idle.
    TTimer* RepeatTimer() const { return FRepeatTimer; }

private:
    // The frame of the edit's border style: 2 with bsSingle, 0 with bsNone.
    Integer FrameWidth() const;
    Integer StripWidth() const;
    void UpdateHotFlags();
    void TakeFocus();
    void PressSpin(Integer y);
    void RepeatTick();
    void ReleaseOwnCapture();

    TCustomEdit& FEdit;
    TEditButtonStripHost& FHost;
    TTimer* FRepeatTimer { nullptr };
};
