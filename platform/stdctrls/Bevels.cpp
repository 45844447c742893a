/*
 * Draws bevels (boxes, etched frames, single edge lines and a design-time spacer outline) in the
 * button shadow and highlight colours, and publishes a bevel's Shape and Style. TBevel only stores
 * the two values and repaints when either changes. Its Paint passes them, with the control's size
 * and design state, to PaintBevelShape, which other controls may call on their own canvas.
 * PaintBevelShape picks the two colours from the style, then draws through BevelRect, LinesOf with
 * BevelLine, or XorDottedRectangle, depending on the shape.
 */
#include "platform/stdctrls/Bevels.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/ui/StyleFlags.h"

#include <array>

namespace {

// Built once, on the first call. Each WithNames list follows its enum's declaration order, and
// each default matches the member's initialiser in TBevel.
const TPublishedProperties& BevelProperties()
{
    static const TPublishedProperties properties { {
        Property(u"Shape", &TBevel::GetShape, &TBevel::SetShape)
            .WithNames({ u"bsBox", u"bsFrame", u"bsTopLine", u"bsBottomLine", u"bsLeftLine", u"bsRightLine", u"bsSpacer" })
            .WithDefault(bsBox),
        Property(u"Style", &TBevel::GetStyle, &TBevel::SetStyle).WithNames({ u"bsLowered", u"bsRaised" }).WithDefault(bsLowered),
    }, {}, {} };
    return properties;
}

// Left and top edges in First, right and bottom in Second, corners as the
// platform's two polylines leave them.
void BevelRect(TCanvas& canvas, const TRect& r, TColor first, TColor second)
{
    canvas.Pen().SetColor(first);
    // Right and Bottom are drawn on, not past. That is why the box shape passes width - 1 and
    // height - 1: a 50 x 50 bevel gets Rect(0, 0, 49, 49), whose right edge is pixel column 49.
    const std::array<TPoint, 3> upperLeft { Point(r.Left, r.Bottom), Point(r.Left, r.Top), Point(r.Right, r.Top) };
    canvas.Polyline(upperLeft);
    canvas.Pen().SetColor(second);
    const std::array<TPoint, 3> lowerRight { Point(r.Right, r.Top), Point(r.Right, r.Bottom), Point(r.Left, r.Bottom) };
    canvas.Polyline(lowerRight);
}

void BevelLine(TCanvas& canvas, TColor color, TPoint from, TPoint to)
{
    canvas.Pen().SetColor(color);
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
}

// The two lines of a one-sided bevel: the shadowed one, then the lit one.
struct TLinePair {
    TPoint FirstFrom, FirstTo, SecondFrom, SecondTo;
};

// Gives the two adjacent one-pixel lines for an edge shape. For example, with h = 50, bsBottomLine
// uses rows 48 (shadowed) and 49 (lit). Only the line shapes reach here, so default stands for
// bsRightLine.
TLinePair LinesOf(TBevelShape shape, Integer w, Integer h)
{
    switch (shape) {
    case bsTopLine: return { Point(0, 0), Point(w, 0), Point(0, 1), Point(w, 1) };
    case bsBottomLine: return { Point(0, h - 2), Point(w, h - 2), Point(0, h - 1), Point(w, h - 1) };
    case bsLeftLine: return { Point(0, 0), Point(0, h), Point(1, 0), Point(1, h) };
    default: return { Point(w - 2, 0), Point(w - 2, h), Point(w - 1, 0), Point(w - 1, h) };
    }
}

// The platform's dotted pen in XOR mode: every other pixel of the outline is
// flipped by Color, so drawing it twice leaves the ground as it was.
void XorDottedRectangle(TCanvas& canvas, const TRect& rect, TColor color)
{
    // A system colour is resolved to RGB before the XOR.
    const TColor mask = ColorToRGB(color);
    const auto flip = [&](Integer x, Integer y) {
        // The parity of x + y makes a checkerboard, so the dots line up where the edges meet.
        if ((x + y) % 2 == 0) canvas.SetPixel(x, y, canvas.GetPixel(x, y) ^ mask);
    };
    for (Integer x = rect.Left; x < rect.Right; ++x) {
        flip(x, rect.Top);
        // A one-row rectangle would otherwise flip the same pixels twice, which would undo them.
        if (rect.Bottom - 1 > rect.Top) flip(x, rect.Bottom - 1);
    }
    // This runs from Top + 1 to Bottom - 2 because the corner pixels were already flipped by the
    // row loop, and a second flip would erase them.
    for (Integer y = rect.Top + 1; y < rect.Bottom - 1; ++y) {
        flip(rect.Left, y);
        if (rect.Right - 1 > rect.Left) flip(rect.Right - 1, y);
    }
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TBevel, TGraphicControl, BevelProperties)

TBevel::TBevel(TComponent* owner) : TGraphicControl(owner)
{
    IncludeControlStyle(*this, { csReplicatable });
    // A new bevel is 50 x 50 pixels.
    SetBounds(0, 0, 50, 50);
}

TBevel::~TBevel() = default;

void TBevel::SetShape(TBevelShape value)
{
    // An unchanged value returns early and causes no repaint.
    if (value == FShape) return;
    FShape = value;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle value)
{
    if (value == FStyle) return;
    FStyle = value;
    Invalidate();
}

void TBevel::Paint() { PaintBevelShape(Canvas(), GetWidth(), GetHeight(), FShape, FStyle, IsDesigning()); }

void PaintBevelShape(TCanvas& canvas, Integer width, Integer height, TBevelShape shape, TBevelStyle style,
                     bool designing)
{
    // At run time a spacer draws nothing at all.
    if (shape == bsSpacer) {
        if (designing) XorDottedRectangle(canvas, Rect(0, 0, width, height), clBtnShadow);
        return;
    }
    canvas.Pen().SetWidth(1);
    canvas.Pen().SetStyle(psSolid);
    // A lowered bevel puts the shadow on the top and left and the highlight on the bottom and
    // right. A raised bevel swaps the two.
    TColor first = style == bsLowered ? clBtnShadow : clBtnHighlight;
    TColor second = style == bsLowered ? clBtnHighlight : clBtnShadow;
    switch (shape) {
    case bsBox: BevelRect(canvas, Rect(0, 0, width - 1, height - 1), first, second); return;
    case bsFrame:
        // An etched double line: the lit rectangle one pixel in, the shadowed one over it.
        BevelRect(canvas, Rect(1, 1, width - 1, height - 1), second, second);
        // For a 50-pixel-wide bevel, this outer rectangle spans columns 0 to 48 and the inner one
        // spans 1 to 49. Each is a single colour, so with bsRaised the colours swap and the etch
        // looks raised.
        BevelRect(canvas, Rect(0, 0, width - 2, height - 2), first, first);
        return;
    default: {
        // The first line of each pair is drawn in the top-left colour and the second in the
        // bottom-right colour.
        const TLinePair lines = LinesOf(shape, width, height);
        BevelLine(canvas, first, lines.FirstFrom, lines.FirstTo);
        BevelLine(canvas, second, lines.SecondFrom, lines.SecondTo);
    }
    }
}
