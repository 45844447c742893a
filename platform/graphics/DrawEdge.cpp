#include "platform/graphics/DrawEdge.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Colors.h"

#include <vector>

namespace {

struct TRing {
    TColor TopLeft;
    TColor BottomRight;
};

TRing ThreeDRing(Cardinal cut, bool soft)
{
    switch (cut) {
    case BDR_RAISEDOUTER: return { soft ? clBtnHighlight : cl3DLight, cl3DDkShadow };
    case BDR_SUNKENOUTER: return { soft ? cl3DDkShadow : clBtnShadow, clBtnHighlight };
    case BDR_RAISEDINNER: return { soft ? cl3DLight : clBtnHighlight, clBtnShadow };
    default: return { soft ? clBtnShadow : cl3DDkShadow, cl3DLight }; // BDR_SUNKENINNER
    }
}

TRing FlatRing(bool outer, Cardinal flags)
{
    const bool mono = (flags & BF_MONO) != 0;
    const TColor color = outer ? (mono ? clWindowFrame : clBtnShadow) : (mono ? clWindow : clBtnFace);
    return { color, color };
}

// The rings from the outside in; a ring whose both cuts are asked for is drawn raised.
std::vector<TRing> Rings(Cardinal edge, Cardinal flags)
{
    std::vector<TRing> rings;
    const bool oneColour = (flags & (BF_FLAT | BF_MONO)) != 0;
    const bool soft = (flags & BF_SOFT) != 0;
    if (const Cardinal outer = edge & BDR_OUTER)
        rings.push_back(oneColour ? FlatRing(true, flags) : ThreeDRing(outer & BDR_RAISEDOUTER ? BDR_RAISEDOUTER : BDR_SUNKENOUTER, soft));
    if (const Cardinal inner = edge & BDR_INNER)
        rings.push_back(oneColour ? FlatRing(false, flags) : ThreeDRing(inner & BDR_RAISEDINNER ? BDR_RAISEDINNER : BDR_SUNKENINNER, soft));
    return rings;
}

void FillSide(TCanvas& canvas, const TRect& side, TColor color)
{
    canvas.Brush().SetColor(color);
    canvas.FillRect(side);
}

} // namespace

bool DrawEdge(TCanvas& canvas, TRect& rect, Cardinal edge, Cardinal flags)
{
    const TColor brush = canvas.Brush().GetColor();
    const TBrushStyle style = canvas.Brush().GetStyle();
    canvas.Brush().SetStyle(bsSolid);
    TRect r = rect;
    for (const TRing& ring : Rings(edge, flags)) {
        // Bottom and right first, so the dark sides own the corners they share with the lit ones.
        if (flags & BF_BOTTOM) FillSide(canvas, Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom), ring.BottomRight);
        if (flags & BF_RIGHT) FillSide(canvas, Rect(r.Right - 1, r.Top, r.Right, r.Bottom), ring.BottomRight);
        if (flags & BF_TOP) FillSide(canvas, Rect(r.Left, r.Top, r.Right - ((flags & BF_RIGHT) ? 1 : 0), r.Top + 1), ring.TopLeft);
        if (flags & BF_LEFT) FillSide(canvas, Rect(r.Left, r.Top, r.Left + 1, r.Bottom - ((flags & BF_BOTTOM) ? 1 : 0)), ring.TopLeft);
        if (flags & BF_LEFT) ++r.Left;
        if (flags & BF_TOP) ++r.Top;
        if (flags & BF_RIGHT) --r.Right;
        if (flags & BF_BOTTOM) --r.Bottom;
    }
    if (flags & BF_ADJUST) rect = r;
    canvas.Brush().SetColor(brush);
    canvas.Brush().SetStyle(style);
    return true;
}
