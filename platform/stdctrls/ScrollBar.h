#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/rtl/Types.h"

#include <cstdint>

class TCanvas;

// The scroll codes in the low word of WM_HSCROLL's and WM_VSCROLL's wParam.
constexpr Word SB_LINEUP = 0;
constexpr Word SB_LINEDOWN = 1;
constexpr Word SB_PAGEUP = 2;
constexpr Word SB_PAGEDOWN = 3;
constexpr Word SB_THUMBPOSITION = 4;
constexpr Word SB_THUMBTRACK = 5;
constexpr Word SB_TOP = 6;
constexpr Word SB_BOTTOM = 7;
constexpr Word SB_ENDSCROLL = 8;

// What a scroll bar stands for: Total steps (lines, items, pixels), Page of
// them in view, the first one in view at Position.
struct TScrollRange {
    Integer Total { 0 };
    Integer Page { 0 };
    Integer Position { 0 };

    // There is something out of view to scroll to.
    bool CanScroll() const { return Total > Page && Page >= 0; }
    // The largest Position that still fills the page.
    Integer MaxPosition() const { return Total > Page ? Total - Page : 0; }
    friend bool operator==(const TScrollRange&, const TScrollRange&) = default;
};

// Where a point on a scroll bar lies; the order is the bar's, back to front.
enum TScrollBarPart { sbpNone, sbpLineBack, sbpPageBack, sbpThumb, sbpPageForward, sbpLineForward };

// The scroll code a press on Part repeats; SB_ENDSCROLL for the thumb and none.
Word ScrollCodeOf(TScrollBarPart part);

// Where a scroll Code moves Range's position: by Line for the arrows, by a page
// for the trough, to Thumb for the thumb's codes; kept within the range. The
// position as it is for SB_ENDSCROLL and unknown codes.
Integer ScrollTarget(Word code, const TScrollRange& range, Integer line, Integer thumb);

// One scroll bar laid out in Bar: an arrow button at each end as long as the bar
// is thick (halves of the bar when it is shorter than two of them), the trough
// between them and the thumb in the trough, as long as the page's share of the
// trough but at least MinThumbLength, placed by Position. No thumb while there
// is nothing to scroll or no room for it.
class TScrollBarGeometry {
public:
    static constexpr Integer MinThumbLength = 8;

    TScrollBarGeometry(const TRect& bar, bool vertical, TScrollRange range);

    const TRect& Bar() const { return FBar; }
    bool Vertical() const { return FVertical; }
    const TScrollRange& Range() const { return FRange; }
    TRect BackArrow() const;
    TRect ForwardArrow() const;
    TRect Trough() const;
    // Empty when there is no thumb.
    TRect Thumb() const;
    TScrollBarPart PartAt(TPoint point) const;
    // The position that puts the thumb's leading edge at Offset along the bar
    // (a coordinate in the bar's direction), clamped to the range.
    Integer PositionForThumbAt(Integer offset) const;
    // The thumb's leading edge along the bar.
    Integer ThumbStart() const;

private:
    Integer Start() const;
    Integer Length() const;
    Integer Thickness() const;
    Integer ArrowLength() const;
    Integer ThumbLength() const;
    // A span along the bar as a rectangle across its whole thickness.
    TRect Span(Integer from, Integer to) const;

    TRect FBar;
    bool FVertical;
    TScrollRange FRange;
};

// Draws the bar in the button colours: its arrows (greyed while nothing
// scrolls or the control is disabled), the trough and the thumb; Pressed shows
// pushed (an arrow) or darkened (a part of the trough).
void PaintScrollBar(TCanvas& canvas, const TScrollBarGeometry& bar, TScrollBarPart pressed, bool enabled);

// The window's scroll bars inside Area: a vertical one along the right edge, a
// horizontal one along the bottom, each Size thick, and the corner box between
// them when both show. Client is what is left. A bar that does not fit gets what
// there is.
struct TScrollBarsLayout {
    TRect Client;
    TRect Vertical;
    TRect Horizontal;
    TRect Corner;
};
TScrollBarsLayout LayOutScrollBars(const TRect& area, bool vertical, bool horizontal, Integer size);
