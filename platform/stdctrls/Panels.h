#pragma once

#include "platform/ui/Alignment.h"
#include "platform/ui/ControlBevels.h"
#include "platform/ui/CustomControl.h"
#include "platform/ui/Forms.h"

using TBorderWidth = Integer;

// A container with an outer and an inner bevel around a border in its own
// colour, and its caption centred vertically on a single line.
class TCustomPanel : public TCustomControl {
    KELVO_CLASS(TCustomPanel, TCustomControl)
    KELVO_MESSAGE_MAP()

    explicit TCustomPanel(TComponent* owner);
    ~TCustomPanel() override;

    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);
    TBevelCut GetBevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut value);
    TBevelCut GetBevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut value);
    // Widths below 1 become 1: a bevel is at least a pixel wide.
    TBevelWidth GetBevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(TBevelWidth value);
    // The gap between the bevels, in the panel's colour; negative widths become 0.
    TBorderWidth GetBorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(TBorderWidth value);
    // bsSingle gives the window a one-pixel border; the window is made anew.
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle value);
    // With themes on, the panel leaves its background unpainted, so the parent's
    // shows through.
    bool GetParentBackground() const { return GetControlStyle().Contains(csParentBackground); }
    void SetParentBackground(bool value);

    // The area inside the bevels and the border, where aligned children go.
    void AdjustClientRect(TRect& rect) const;

protected:
    void CreateParams(TCreateParams& params) override;
    void Paint() override;
    // The width the bevels and the border take on each side.
    Integer FrameWidth() const;
    // Whether the area inside the bevels is left to the parent's background:
    // with themes on and ParentBackground.
    virtual bool ShowsParentBackground() const;
    // Writes the caption in Rect, the line of the canvas font's height, with
    // DrawText Flags.
    virtual void DrawCaption(TCanvas& canvas, TRect& rect, Cardinal flags);

private:
    void CMRepaintingChange(TMessage& message);
    void PaintBevel(TRect& rect, TBevelCut cut);
    void PaintBevelsAndBorder(TRect& rect);
    void Changed() { Invalidate(); }

    TAlignment FAlignment { taCenter };
    TBevelCut FBevelInner { bvNone };
    TBevelCut FBevelOuter { bvRaised };
    TBevelWidth FBevelWidth { 1 };
    TBorderWidth FBorderWidth { 0 };
    TBorderStyle FBorderStyle { bsNone };
};

class TPanel : public TCustomPanel {
    KELVO_CLASS(TPanel, TCustomPanel)

    explicit TPanel(TComponent* owner) : TCustomPanel(owner) {}
};

// The top and bottom colours of a bevel of the given cut: a lowered bevel is
// shadowed at the top left, any other lit there.
struct TBevelColors {
    TColor Top;
    TColor Bottom;
};
TBevelColors BevelColors(TBevelCut cut);
