#pragma once

#include "platform/stdctrls/ScrollBar.h"
#include "platform/ui/WindowHandles.h"

#include <memory>

class TCanvas;
class TTimer;
class TWinControl;

// What a window's scroll bars ask of their control.
class TScrollBarsHost {
public:
    // Whether the bar shows when the bars have Room (the client area without
    // any bar) to share with the content.
    virtual bool ScrollBarWanted(bool vertical, TSize room) = 0;
    // What the bar stands for now.
    virtual TScrollRange ScrollBarRange(bool vertical) = 0;

protected:
    ~TScrollBarsHost() = default;
};

// The scroll bars of a control's window, in its non-client area: the client
// area shrinks by them, they paint with the frame, and the mouse on them
// scrolls the control by the platform's scroll messages (WM_VSCROLL and
// WM_HSCROLL with SB_ codes; lParam 0, the window's own bars). A press on an
// arrow or the trough repeats while held, through the timer; the thumb follows
// the pointer with SB_THUMBTRACK and ends with SB_THUMBPOSITION, whose
// position ThumbPosition tells (beyond the 16 bits of wParam too).
//
// The control hands every message to Dispatch from its WndProc, with its
// inherited handling, and calls Refresh when what decides whether a bar shows
// has changed.
class TWindowScrollBars {
public:
    TWindowScrollBars(TWinControl& control, TScrollBarsHost& host);
    ~TWindowScrollBars();
    TWindowScrollBars(const TWindowScrollBars&) = delete;
    TWindowScrollBars& operator=(const TWindowScrollBars&) = delete;

    // How thick a bar is.
    static Integer Size();

    void Dispatch(TMessage& message, const TWndMethod& inherited);
    // Recalculates the frame when a bar comes or goes; marks the frame for
    // painting when what a bar shows changed.
    void Refresh();

    // The thumb's position a scroll message carries: the whole one while the
    // bars send it, else the high word of wParam.
    Integer ThumbPosition(WPARAM wParam) const { return FSending ? FTrackPosition : static_cast<Integer>((wParam >> 16) & 0xFFFF); }
    // As the frame was last calculated.
    bool Shown(bool vertical) const { return vertical ? FLayout.Vertical.Right > FLayout.Vertical.Left : FLayout.Horizontal.Bottom > FLayout.Horizontal.Top; }
    // The bar in window coordinates, showing what it stands for now.
    TScrollBarGeometry Geometry(bool vertical) const;

private:
    void NCCalcSize(TMessage& message, const TWndMethod& inherited);
    void NCHitTest(TMessage& message, const TWndMethod& inherited);
    void NCPaint(TMessage& message, const TWndMethod& inherited);
    void Press(bool vertical, TPoint windowPoint);
    void Drag(TPoint clientPoint);
    void Release();
    void EndTracking();
    void RepeatTick();
    void Scroll(Word code);
    TSize Room() const;
    // Draws the bars on DC, or on the window's DC when DC is nullptr.
    void Paint(TCanvas* dc);
    bool Tracking() const { return FPressed != sbpNone; }

    TWinControl& FControl;
    TScrollBarsHost& FHost;
    // The bars and the corner in window coordinates, as WM_NCCALCSIZE laid them out.
    TScrollBarsLayout FLayout;
    // What the frame leaves for the client area and the bars, in window coordinates.
    TRect FArea;
    // What the bars showed when they were last painted.
    TScrollRange FPainted[2];
    TScrollBarPart FPressed { sbpNone };
    bool FPressedVertical { true };
    // Where on the thumb it was taken, from its leading edge.
    Integer FGrip { 0 };
    Integer FTrackPosition { 0 };
    bool FSending { false };
    std::unique_ptr<TTimer> FRepeat;
};
