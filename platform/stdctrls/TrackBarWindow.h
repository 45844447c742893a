#pragma once

#include "platform/stdctrls/CustomDraw.h"
#include "platform/stdctrls/TrackBarMessages.h"
#include "platform/ui/Controls.h"

#include <memory>
#include <vector>

class THintWindow;

// The track bar window of the common controls (TRACKBAR_CLASS). It keeps its own
// range, position, sizes and selection, set and read through the TBM_ messages;
// its TBS_ styles decide its look. Keys and the mouse move the position and report
// each step as CN_HSCROLL (CN_VSCROLL for TBS_VERT) with a TB_ code. It paints
// the tick marks, the channel and the thumb, and asks NM_CUSTOMDRAW (as CN_NOTIFY)
// before each when the prepaint stage answers CDRF_NOTIFYITEMDRAW. With
// TBS_TOOLTIPS a tip beside the thumb shows the position while it is dragged. A
// new window starts with the defaults: range 0..100, position 0, line 1, page 20,
// no ticks of its own, the tip above the thumb.
class TTrackBarWindow : public TWinControl {
    KELVO_CLASS(TTrackBarWindow, TWinControl)

    explicit TTrackBarWindow(TComponent* owner);
    ~TTrackBarWindow() override;

protected:
    void CreateParams(TCreateParams& params) override;
    void CreateWnd() override;
    void DestroyWnd() override;
    void WndProc(TMessage& message) override;
    void DefaultHandler(TMessage& message) override;
    void PaintWindow(TCanvas& dc) override;

private:
    struct TState {
        Integer Min { 0 };
        Integer Max { 100 };
        Integer Position { 0 };
        Integer LineSize { 1 };
        Integer PageSize { 20 };
        Integer ThumbLength { 20 };
        Integer SelStart { 0 };
        Integer SelEnd { 0 };
        Integer TicFreq { 1 };
        WPARAM TipSide { TBTS_TOP };
        // The ticks set one by one, besides the ends and the automatic ones.
        std::vector<Integer> Tics;
    };

    bool HandleTrackBarMessage(TMessage& message);
    void SetRange(Integer min, Integer max, bool redraw);
    // Brought into the range.
    void SetWindowPosition(Int64 value);
    Cardinal Styles() const { return WindowParams().Style; }
    bool Vertical() const { return (Styles() & TBS_VERT) != 0; }

    // Input.
    bool StepByKey(Word key);
    void MouseInput(TMessage& message);
    void Press(TPoint point);
    void Drag(TPoint point);
    void EndTracking();
    // The position tip beside the thumb while dragging, and its end.
    void ShowPositionTip();
    void HidePositionTip();
    bool PageTowardPress();
    void Notify(Word code);

    // Geometry, along and across the bar.
    Integer ThumbLength() const;
    Integer AlongLength() const;
    Integer FirstPixel() const;
    Integer LastPixel() const;
    Integer PixelOf(Integer position) const;
    Integer PositionAt(Integer pixel) const;
    Integer Along(TPoint point) const { return Vertical() ? point.Y : point.X; }
    Integer ThumbTop() const;
    TRect Oriented(Integer alongFrom, Integer alongTo, Integer crossFrom, Integer crossTo) const;
    TRect ThumbRect() const;
    TRect ChannelRect() const;

    // Painting, part by part, with the owner's say through custom drawing.
    LRESULT CustomDraw(TCanvas& dc, Cardinal stage, const TRect& rect, std::uintptr_t part);
    void PaintPart(TCanvas& dc, bool perItem, std::uintptr_t part, const TRect& rect,
        void (TTrackBarWindow::*paint)(TCanvas&) const);
    // The positions that have a tick, in the order drawn.
    std::vector<Integer> TickPositions() const;
    void PaintTicks(TCanvas& dc) const;
    void PaintChannel(TCanvas& dc) const;
    void PaintThumb(TCanvas& dc) const;

    TState FState;
    std::unique_ptr<THintWindow> FTip;
    bool FDragging { false };
    bool FPaging { false };
    // The press's distance from the thumb's centre while dragging.
    Integer FDragOffset { 0 };
    Integer FPressPixel { 0 };
    Integer FPageDirection { 0 };
    // The navigation key held down, whose release ends the step with TB_ENDTRACK.
    Word FKeyDown { 0 };
};
