#pragma once

#include "platform/ui/Alignment.h"
#include "platform/ui/GraphicControl.h"

struct TPublishedProperties;

// A text on its parent's surface. With AutoSize it takes the size its text
// needs (the right edge stays put for right-aligned text); with FocusControl its
// accelerator ("&x" in the caption) focuses that control.
class TCustomLabel : public TGraphicControl {
    KELVO_CLASS(TCustomLabel, TGraphicControl)
    KELVO_MESSAGE_MAP()

    explicit TCustomLabel(TComponent* owner);
    ~TCustomLabel() override;

    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    TTextLayout GetLayout() const { return FLayout; }
    void SetLayout(TTextLayout value);
    bool GetShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);
    // The parent shows through; off, the label fills its bounds in Color.
    bool GetTransparent() const { return !GetControlStyle().Contains(csOpaque); }
    void SetTransparent(bool value);
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    // Not owned; forgotten when it is freed.
    TWinControl* GetFocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* value);

protected:
    // The text shown; the caption unless a descendant shows another.
    virtual String GetLabelText() const;
    // Draws the text in Rect with DrawText Flags; with DT_CALCRECT it only
    // measures, and Rect's Right and Bottom become the text's extent. A disabled
    // label draws embossed, one pixel further right and down.
    virtual void DoDrawText(TRect& rect, Cardinal flags);
    // With AutoSize, sizes the label to DoDrawText's measure of its text.
    virtual void AdjustBounds();
    void Paint() override;
    void Loaded() override;

private:
    void CMTextChanged(TMessage& message);
    void CMFontChanged(TMessage& message);
    void CMEnabledChanged(TMessage& message);
    void CMColorChanged(TMessage& message);
    void CMDialogChar(TMessage& message);
    // The flags of Paint and of the measure that AdjustBounds and Layout make.
    Cardinal TextFlags() const;

    TGuardedRef<TWinControl> FFocusControl;
    TAlignment FAlignment { taLeftJustify };
    TTextLayout FLayout { tlTop };
    bool FAutoSize { true };
    bool FShowAccelChar { true };
    bool FWordWrap { false };
};

// What TLabel publishes of the label, for other published labels to list too.
const TPublishedProperties& LabelProperties();

class TLabel : public TCustomLabel {
    KELVO_CLASS(TLabel, TCustomLabel)

    explicit TLabel(TComponent* owner) : TCustomLabel(owner) {}
};
