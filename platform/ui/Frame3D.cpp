/*
 * Draws bevelled frames and ring fills with solid brush fills. Frame3D draws one frame per pass
 * through FrameOnce, which fills four edge strips through FillWith, and then shrinks the rectangle
 * by one on each side.
 */
#include "platform/ui/Frame3D.h"

#include "platform/graphics/Canvas.h"

namespace {

void FillWith(TCanvas& canvas, TColor color, const TRect& rect)
{
    canvas.Brush().SetColor(color);
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(rect);
}

// One frame: the bottom colour takes the top-right and bottom-left corners.
void FrameOnce(TCanvas& canvas, const TRect& r, TColor topColor, TColor bottomColor)
{
    // Right and bottom are the last pixel column and row inside r. For (0,0,10,10) both are 9, so
    // the top edge covers x 0..8 and the right edge covers column 9 at full height.
    const Integer right = r.Right - 1;
    const Integer bottom = r.Bottom - 1;
    FillWith(canvas, topColor, Rect(r.Left, r.Top, right, r.Top + 1));
    FillWith(canvas, topColor, Rect(r.Left, r.Top, r.Left + 1, bottom));
    FillWith(canvas, bottomColor, Rect(right, r.Top, right + 1, r.Bottom));
    FillWith(canvas, bottomColor, Rect(r.Left, bottom, right, r.Bottom));
}

} // namespace

void Frame3D(TCanvas& canvas, TRect& rect, TColor topColor, TColor bottomColor, Integer width)
{
    // FillWith changes the brush, so its colour and style are saved here and restored after the
    // loop.
    const TColor brushColor = canvas.Brush().GetColor();
    const TBrushStyle brushStyle = canvas.Brush().GetStyle();
    for (Integer i = 0; i < width; ++i) {
        // An empty rectangle still shrinks on each pass, so rect moves in by width even when
        // nothing is drawn.
        if (!rect.IsEmpty()) FrameOnce(canvas, rect, topColor, bottomColor);
        rect = Rect(rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1);
    }
    canvas.Brush().SetColor(brushColor);
    canvas.Brush().SetStyle(brushStyle);
}

void FillRing(TCanvas& canvas, const TRect& outer, const TRect& inner)
{
    if (inner.IsEmpty()) return canvas.FillRect(outer);
    canvas.FillRect(Rect(outer.Left, outer.Top, outer.Right, inner.Top));
    canvas.FillRect(Rect(outer.Left, inner.Bottom, outer.Right, outer.Bottom));
    canvas.FillRect(Rect(outer.Left, inner.Top, inner.Left, inner.Bottom));
    canvas.FillRect(Rect(inner.Right, inner.Top, outer.Right, inner.Bottom));
}
