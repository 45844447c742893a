/*
 * Maps scroll bar parts to scroll codes and codes to new positions, and lays out, hit-tests and
 * paints one bar. TScrollBarGeometry computes arrows, trough and thumb on demand from the bar
 * rectangle and a TScrollRange, caching nothing. Callers ask PartAt which part a press hit, turn
 * it into a code with ScrollCodeOf and a position with ScrollTarget, use ThumbStart and
 * PositionForThumbAt while dragging, and pass the same geometry to PaintScrollBar.
 * LayOutScrollBars supplies the bar rectangles from a window area.
 */
#include "platform/stdctrls/ScrollBar.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasToolsKeeper.h"
#include "platform/graphics/FrameControl.h"

#include <algorithm>

Word ScrollCodeOf(TScrollBarPart part)
{
    switch (part) {
    case sbpLineBack: return SB_LINEUP;
    case sbpPageBack: return SB_PAGEUP;
    case sbpPageForward: return SB_PAGEDOWN;
    case sbpLineForward: return SB_LINEDOWN;
    case sbpNone:
    case sbpThumb: break;
    }
    // ScrollTarget treats SB_ENDSCROLL as no movement, so a press on the thumb or outside the
    // parts never repeats a step.
    return SB_ENDSCROLL;
}

Integer ScrollTarget(Word code, const TScrollRange& range, Integer line, Integer thumb)
{
    // A page of zero or less still moves by one step.
    const Integer page = std::max(1, range.Page);
    Integer target = range.Position;
    switch (code) {
    case SB_LINEUP: target -= line; break;
    case SB_LINEDOWN: target += line; break;
    case SB_PAGEUP: target -= page; break;
    case SB_PAGEDOWN: target += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: target = thumb; break;
    case SB_TOP: target = 0; break;
    case SB_BOTTOM: target = range.MaxPosition(); break;
    default: return range.Position;
    }
    // A position already past the end (the wheel goes further) is not pulled back by a step down.
    return std::clamp(target, 0, std::max(range.MaxPosition(), std::min(range.Position, target)));
}

TScrollBarGeometry::TScrollBarGeometry(const TRect& bar, bool vertical, TScrollRange range)
    : FBar(bar), FVertical(vertical), FRange(range)
{
}

Integer TScrollBarGeometry::Start() const { return FVertical ? FBar.Top : FBar.Left; }

// Inverted rectangles count as length and thickness zero.
Integer TScrollBarGeometry::Length() const { return std::max(0, FVertical ? FBar.Height() : FBar.Width()); }

Integer TScrollBarGeometry::Thickness() const { return std::max(0, FVertical ? FBar.Width() : FBar.Height()); }

// A bar 16 thick and 20 long gets arrows of 10 each and an empty trough.
Integer TScrollBarGeometry::ArrowLength() const { return std::min(Thickness(), Length() / 2); }

TRect TScrollBarGeometry::Span(Integer from, Integer to) const
{
    return FVertical ? Rect(FBar.Left, from, FBar.Right, to) : Rect(from, FBar.Top, to, FBar.Bottom);
}

TRect TScrollBarGeometry::BackArrow() const { return Span(Start(), Start() + ArrowLength()); }

TRect TScrollBarGeometry::ForwardArrow() const { return Span(Start() + Length() - ArrowLength(), Start() + Length()); }

TRect TScrollBarGeometry::Trough() const { return Span(Start() + ArrowLength(), Start() + Length() - ArrowLength()); }

Integer TScrollBarGeometry::ThumbLength() const
{
    const Integer trough = Length() - 2 * ArrowLength();
    // CanScroll ensures Total > Page >= 0, so Total is positive and the division below is safe.
    if (!FRange.CanScroll() || trough < MinThumbLength) return 0;
    // The 64-bit product avoids overflow on large totals; a trough of 100 showing 10 of 1000 gives
    // 1, raised to the minimum of 8.
    const auto share = static_cast<Integer>(static_cast<std::int64_t>(trough) * FRange.Page / FRange.Total);
    return std::clamp(share, MinThumbLength, trough);
}

Integer TScrollBarGeometry::ThumbStart() const
{
    const Integer troughStart = Start() + ArrowLength();
    const Integer travel = Length() - 2 * ArrowLength() - ThumbLength();
    const Integer position = std::clamp(FRange.Position, 0, FRange.MaxPosition());
    if (FRange.MaxPosition() == 0) return troughStart;
    // With a travel of 92 and a maximum of 900, position 450 puts the thumb 46 pixels into the
    // trough.
    return troughStart + static_cast<Integer>(static_cast<std::int64_t>(travel) * position / FRange.MaxPosition());
}

TRect TScrollBarGeometry::Thumb() const
{
    const Integer length = ThumbLength();
    if (length == 0) return {};
    const Integer start = ThumbStart();
    return Span(start, start + length);
}

Integer TScrollBarGeometry::PositionForThumbAt(Integer offset) const
{
    const Integer travel = Length() - 2 * ArrowLength() - ThumbLength();
    // Without a thumb or room to move it, dragging leaves the position where it is.
    if (ThumbLength() == 0 || travel <= 0) return std::clamp(FRange.Position, 0, FRange.MaxPosition());
    const Integer moved = std::clamp(offset - (Start() + ArrowLength()), 0, travel);
    // The first position whose thumb stands at Moved, so the thumb stays where it was let go.
    const std::int64_t scaled = static_cast<std::int64_t>(moved) * FRange.MaxPosition();
    // Rounding up inverts ThumbStart: with travel 92 and maximum 900, moved 45 gives 441, whose
    // thumb starts at 92 * 441 / 900 = 45; rounding down would give 440, whose thumb starts at 44.
    return static_cast<Integer>((scaled + travel - 1) / travel);
}

TScrollBarPart TScrollBarGeometry::PartAt(TPoint point) const
{
    if (!FBar.Contains(point)) return sbpNone;
    // Arrows are tested first, so they win where they overlap an empty trough.
    if (BackArrow().Contains(point)) return sbpLineBack;
    if (ForwardArrow().Contains(point)) return sbpLineForward;
    const TRect thumb = Thumb();
    // With no thumb the trough is not a page part.
    if (thumb.IsEmpty()) return sbpNone;
    if (thumb.Contains(point)) return sbpThumb;
    const Integer along = FVertical ? point.Y : point.X;
    return along < ThumbStart() ? sbpPageBack : sbpPageForward;
}

void PaintScrollBar(TCanvas& canvas, const TScrollBarGeometry& bar, TScrollBarPart pressed, bool enabled)
{
    TCanvasToolsKeeper keeper(canvas);
    const bool active = enabled && bar.Range().CanScroll();
    canvas.Brush().SetStyle(bsSolid);
    canvas.Brush().SetColor(clScrollBar);
    canvas.FillRect(bar.Trough());
    const TRect thumb = bar.Thumb();
    if (active && (pressed == sbpPageBack || pressed == sbpPageForward)) {
        // The pressed part of the trough, from the arrow to the thumb.
        TRect part = bar.Trough();
        // Page back darkens from the back arrow up to the thumb, page forward from the thumb's far
        // edge to the forward arrow.
        if (pressed == sbpPageBack) (bar.Vertical() ? part.Bottom : part.Right) = bar.ThumbStart();
        else (bar.Vertical() ? part.Top : part.Left) = bar.Vertical() ? thumb.Bottom : thumb.Right;
        canvas.Brush().SetColor(cl3DDkShadow);
        canvas.FillRect(part);
    }
    // While inactive both arrows are greyed and neither is drawn pushed.
    const Cardinal inactive = active ? 0 : DFCS_INACTIVE;
    const auto arrowState = [&](TScrollBarPart part, Cardinal direction) {
        return direction | inactive | (active && pressed == part ? DFCS_PUSHED : 0);
    };
    DrawFrameControl(canvas, bar.BackArrow(), DFC_SCROLL, arrowState(sbpLineBack, bar.Vertical() ? DFCS_SCROLLUP : DFCS_SCROLLLEFT));
    DrawFrameControl(canvas, bar.ForwardArrow(), DFC_SCROLL,
                     arrowState(sbpLineForward, bar.Vertical() ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT));
    if (active && !thumb.IsEmpty()) DrawFrameControl(canvas, thumb, DFC_BUTTON, DFCS_BUTTONPUSH);
}

TScrollBarsLayout LayOutScrollBars(const TRect& area, bool vertical, bool horizontal, Integer size)
{
    // The vertical bar takes its width first, so the horizontal bar stops at the client's right
    // edge and the corner fills the square: area 0,0,200,100 with size 16 gives client 0,0,184,84
    // and corner 184,84,200,100.
    TScrollBarsLayout layout { area, {}, {}, {} };
    TRect& client = layout.Client;
    // An area narrower than the bar leaves the client empty instead of inverted.
    if (vertical) client.Right = std::max(client.Left, client.Right - size);
    if (horizontal) client.Bottom = std::max(client.Top, client.Bottom - size);
    if (vertical) layout.Vertical = Rect(client.Right, area.Top, area.Right, client.Bottom);
    if (horizontal) layout.Horizontal = Rect(area.Left, client.Bottom, client.Right, area.Bottom);
    if (vertical && horizontal) layout.Corner = Rect(client.Right, client.Bottom, area.Right, area.Bottom);
    return layout;
}
