#pragma once

#include "platform/classes/Events.h"
#include "platform/ui/Controls.h"

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };

// A slider over the range Min..Max. Position always lies in the range; every
// change of it, by code, keys or mouse, fires OnChange. Keys: the arrows move by
// LineSize, Page Up/Down by PageSize, Home and End to the ends. The mouse drags
// the thumb, or pressed beside it pages toward the press, repeating while held.
class TTrackBar : public TWinControl {
    KELVO_CLASS(TTrackBar, TWinControl)
    KELVO_MESSAGE_MAP()

    explicit TTrackBar(TComponent* owner);
    ~TTrackBar() override;

    Integer GetMin() const { return FMin; }
    // A minimum above Max (or a maximum below Min) is ignored.
    void SetMin(Integer value);
    Integer GetMax() const { return FMax; }
    void SetMax(Integer value);
    Integer GetPosition() const { return FPosition; }
    void SetPosition(Integer value);
    // Tick marks every Frequency steps (tsAuto).
    Integer GetFrequency() const { return FFrequency; }
    void SetFrequency(Integer value);
    Integer GetLineSize() const { return FLineSize; }
    void SetLineSize(Integer value);
    Integer GetPageSize() const { return FPageSize; }
    void SetPageSize(Integer value);
    // Turning the bar swaps its width and height (not while loading).
    TTrackBarOrientation GetOrientation() const { return FOrientation; }
    void SetOrientation(TTrackBarOrientation value);
    TTickMark GetTickMarks() const { return FTickMarks; }
    void SetTickMarks(TTickMark value);
    // tsManual shows only the ticks at the ends.
    TTickStyle GetTickStyle() const { return FTickStyle; }
    void SetTickStyle(TTickStyle value);
    Integer GetThumbLength() const { return FThumbLength; }
    void SetThumbLength(Integer value);
    bool GetSliderVisible() const { return FSliderVisible; }
    void SetSliderVisible(bool value);
    // The highlighted part of the channel; both 0 show none.
    Integer GetSelStart() const { return FSelStart; }
    void SetSelStart(Integer value);
    Integer GetSelEnd() const { return FSelEnd; }
    void SetSelEnd(Integer value);
    bool GetShowSelRange() const { return FShowSelRange; }
    void SetShowSelRange(bool value);

    // The thumb's rectangle and the channel's, in client coordinates.
    TRect ThumbRect() const;
    TRect ChannelRect() const;

    TNotifyEvent OnChange;

protected:
    // Sets all three at once: Position is brought into the range and a change of
    // it fires Changed. Max below Min raises EInvalidOperation.
    void SetParams(Integer position, Integer min, Integer max);
    // Fires OnChange.
    virtual void Changed();
    void Loaded() override;
    void DefaultHandler(TMessage& message) override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void PaintWindow(TCanvas& dc) override;

private:
    void WMGetDlgCode(TMessage& message);
    void WMTimer(TMessage& message);
    void CMRepaintingChange(TMessage& message);
    // Handles a navigation key; False for other keys.
    bool StepByKey(Word key);
    // Along the bar: where the thumb's centre lies for the first and last value.
    Integer FirstPixel() const;
    Integer LastPixel() const;
    Integer AlongLength() const;
    Integer PixelOf(Integer position) const;
    Integer PositionAt(Integer pixel) const;
    Integer Along(Integer x, Integer y) const { return FOrientation == trHorizontal ? x : y; }
    // The cross-axis offset of the thumb's near edge.
    Integer ThumbTop() const;
    // Pages once toward the held press; False when the thumb has reached it.
    bool PageTowardPress();
    void StopTracking();
    void PaintTicks(TCanvas& canvas) const;
    void SetAndRepaint(Integer& field, Integer value);

    Integer FMin { 0 };
    Integer FMax { 10 };
    Integer FPosition { 0 };
    Integer FFrequency { 1 };
    Integer FLineSize { 1 };
    Integer FPageSize { 2 };
    Integer FThumbLength { 20 };
    Integer FSelStart { 0 };
    Integer FSelEnd { 0 };
    TTrackBarOrientation FOrientation { trHorizontal };
    TTickMark FTickMarks { tmBottomRight };
    TTickStyle FTickStyle { tsAuto };
    bool FSliderVisible { true };
    bool FShowSelRange { true };
    // Mouse tracking: dragging the thumb (with the press's distance from the
    // thumb's centre), or paging toward the press at PressPixel.
    bool FDragging { false };
    bool FPaging { false };
    Integer FDragOffset { 0 };
    Integer FPressPixel { 0 };
    Integer FPageDirection { 0 };
};
