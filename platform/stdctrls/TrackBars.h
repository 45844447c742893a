#pragma once

#include "platform/classes/Events.h"
#include "platform/stdctrls/TrackBarWindow.h"

#include <vector>

enum TTrackBarOrientation { trHorizontal, trVertical };
enum TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum TTickStyle { tsNone, tsAuto, tsManual };
enum TPositionToolTip { ptNone, ptTop, ptLeft, ptBottom, ptRight };

// A slider over the range Min..Max, on the track bar window. The properties live
// here and are sent to the window when it is made and at every change; a change
// of a style property makes the window anew with the same values. Position always
// lies in the range; a change of it by code fires OnChange once, and every scroll
// notification of the window (keys, mouse) reads the position back and fires it.
class TTrackBar : public TTrackBarWindow {
    KELVO_CLASS(TTrackBar, TTrackBarWindow)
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
    // tsManual shows only the ticks at the ends and those set by SetTick.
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
    // Where the window's position tip shows while the thumb is dragged; ptNone for none.
    TPositionToolTip GetPositionToolTip() const { return FPositionToolTip; }
    void SetPositionToolTip(TPositionToolTip value);
    // A tick of its own at Value, between the ends (tsAuto and tsManual); a new
    // window gets them again.
    void SetTick(Integer value);
    // The frame of the bar's colour between its edge and what it draws.
    Integer GetBorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(Integer value);
    // Kept for the stored form: painting is double-buffered always.
    bool DoubleBuffered { false };

    // The thumb's rectangle and the channel's, in client coordinates, as the
    // window has them (empty while there is no window).
    TRect ThumbRect();
    TRect ChannelRect();

    TNotifyEvent OnChange;
    String OnChangeMethod;   // the root method a resource bound OnChange to

protected:
    // Sets all three at once: Position is brought into the range and a change of
    // it fires Changed. Max below Min raises EInvalidOperation.
    void SetParams(Integer position, Integer min, Integer max);
    // Fires OnChange.
    virtual void Changed();
    void CreateParams(TCreateParams& params) override;
    // The new window gets thumb length, line and page size, range, selection,
    // position and tick frequency, in this order.
    void CreateWnd() override;
    void Loaded() override;

private:
    void CNScroll(TMessage& message);
    void WMNCCalcSize(TMessage& message);
    void UpdateSelection();
    // Sends the message to the window when there is one.
    void SendToWindow(Cardinal msg, WPARAM wParam, LPARAM lParam);
    // A property that selects a window style: a change makes the window anew.
    template <typename T>
    void SetStyleProperty(T& field, T value);
    TRect AskRect(Cardinal msg);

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
    TPositionToolTip FPositionToolTip { ptNone };
    Integer FBorderWidth { 0 };
    std::vector<Integer> FTicks;
};
