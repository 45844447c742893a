#pragma once

#include "platform/graphics/Bitmap.h"
#include "platform/ui/GraphicControl.h"

#include <memory>

// Where a button's glyph lies beside its caption.
enum TButtonLayout { blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom };
// How a button looks now: raised, greyed, pressed by the mouse, or held down.
enum TButtonState { bsUp, bsDisabled, bsDown, bsExclusive };
// How many pictures side by side the glyph holds, in TButtonState's order.
using TNumGlyphs = Integer;

// A button without a window. Buttons of one parent with the same GroupIndex
// (not 0) act as a group: pressing one holds it Down and lets the others up;
// with AllowAllUp a down button comes up again when pressed. A button with
// GroupIndex 0 never stays down. Click runs when the left button is released
// over the button after it was pressed there.
class TSpeedButton : public TGraphicControl {
    KELVO_CLASS(TSpeedButton, TGraphicControl)
    KELVO_MESSAGE_MAP()

    explicit TSpeedButton(TComponent* owner);
    ~TSpeedButton() override;

    bool GetAllowAllUp() const { return FAllowAllUp; }
    void SetAllowAllUp(bool value);
    Integer GetGroupIndex() const { return FGroupIndex; }
    void SetGroupIndex(Integer value);
    // Only a grouped button stays down, and a group without AllowAllUp keeps
    // its down button down until another one goes down.
    bool GetDown() const { return FDown; }
    void SetDown(bool value);
    // A flat button shows its edge only while it is down or the mouse is over it.
    bool GetFlat() const { return FFlat; }
    void SetFlat(bool value);
    // The picture is copied; its bottom-left pixel's colour is left out.
    TBitmap& GetGlyph() { return *FGlyph; }
    void SetGlyph(const TBitmap* value);
    // 1 to 4; other values are ignored.
    TNumGlyphs GetNumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(TNumGlyphs value);
    TButtonLayout GetLayout() const { return FLayout; }
    void SetLayout(TButtonLayout value);
    // Pixels from the edge to the glyph; -1 centres glyph and caption together.
    Integer GetMargin() const { return FMargin; }
    void SetMargin(Integer value);
    // Pixels between glyph and caption; -1 spreads the room evenly.
    Integer GetSpacing() const { return FSpacing; }
    void SetSpacing(Integer value);
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool value);

    TButtonState GetState() const { return FState; }
    void Click() override;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void Paint() override;

private:
    void CMButtonPressed(TMessage& message);
    void CMDialogChar(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    void CMRepaintingChange(TMessage& message);
    void CMMouseEnter(TMessage& message);
    void CMMouseLeave(TMessage& message);
    // Tells the other buttons of the group that this one went down.
    void UpdateExclusive();
    void PaintFace(TRect& rect);
    void PaintGlyphAndCaption(const TRect& client, TPoint offset);

    std::unique_ptr<TBitmap> FGlyph;
    Integer FGroupIndex { 0 };
    TNumGlyphs FNumGlyphs { 1 };
    TButtonLayout FLayout { blGlyphLeft };
    Integer FMargin { -1 };
    Integer FSpacing { 4 };
    TButtonState FState { bsUp };
    bool FDown { false };
    bool FAllowAllUp { false };
    bool FFlat { false };
    bool FTransparent { true };
    bool FDragging { false };
    bool FMouseInControl { false };
};
