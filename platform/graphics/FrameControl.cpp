#include "platform/graphics/FrameControl.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/CanvasToolsKeeper.h"
#include "platform/graphics/DrawEdge.h"

#include <algorithm>
#include <array>

namespace {

// A point of an arrow as multiples of its half base A and half height Hh around
// the face's centre: X = AX * A + HX * Hh, Y = AY * A + HY * Hh.
struct TArrowCorner {
    Integer AX, HX, AY, HY;
};
using TArrowShape = std::array<TArrowCorner, 3>;

// By the direction bits of DFCS_SCROLLUP .. DFCS_SCROLLRIGHT.
constexpr std::array<TArrowShape, 4> ArrowShapes { {
    { { { -1, 0, 0, 1 }, { 1, 0, 0, 1 }, { 0, 0, -1, 1 } } },   // up
    { { { -1, 0, 0, -1 }, { 1, 0, 0, -1 }, { 0, 0, 1, -1 } } }, // down
    { { { 0, 1, -1, 0 }, { 0, 1, 1, 0 }, { -1, 1, 0, 0 } } },   // left
    { { { 0, -1, -1, 0 }, { 0, -1, 1, 0 }, { 1, -1, 0, 0 } } }, // right
} };

bool IsScrollButton(Cardinal state)
{
    const Cardinal direction = state & 0x000F;
    return direction <= DFCS_SCROLLRIGHT || direction == DFCS_SCROLLCOMBOBOX;
}

Cardinal ScrollDirection(Cardinal state)
{
    const Cardinal direction = state & 0x000F;
    return direction == DFCS_SCROLLCOMBOBOX ? DFCS_SCROLLDOWN : direction;
}

void DrawFace(TCanvas& canvas, const TRect& rect, Cardinal state)
{
    canvas.Brush().SetColor(clBtnFace);
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(rect);
    if (state & DFCS_FLAT) {
        canvas.Brush().SetColor(clBtnShadow);
        canvas.FrameRect(rect);
        return;
    }
    TRect edge = rect;
    if (state & DFCS_PUSHED)
        DrawEdge(canvas, edge, BDR_SUNKENOUTER | BDR_SUNKENINNER, BF_RECT);
    else
        DrawEdge(canvas, edge, BDR_RAISEDOUTER | BDR_RAISEDINNER, BF_RECT);
}

void DrawArrowAt(TCanvas& canvas, const TArrowShape& shape, TPoint centre, Integer a, Integer h, TColor color)
{
    std::array<TPoint, 3> points;
    for (size_t i = 0; i < points.size(); ++i) {
        const TArrowCorner& c = shape[i];
        points[i] = { centre.X + c.AX * a + c.HX * h, centre.Y + c.AY * a + c.HY * h };
    }
    canvas.Pen().SetColor(color);
    canvas.Brush().SetColor(color);
    canvas.Polygon(points);
}

void DrawScrollArrow(TCanvas& canvas, const TRect& rect, Cardinal state)
{
    const Integer a = std::max<Integer>(1, std::min(rect.Width(), rect.Height()) / 4);
    const Integer h = a / 2;
    const Integer shift = (state & DFCS_PUSHED) ? 1 : 0;
    const TPoint centre { rect.Left + rect.Width() / 2 + shift, rect.Top + rect.Height() / 2 + shift };
    const TArrowShape& shape = ArrowShapes[ScrollDirection(state)];
    if (state & DFCS_INACTIVE) {
        DrawArrowAt(canvas, shape, { centre.X + 1, centre.Y + 1 }, a, h, clBtnHighlight);
        DrawArrowAt(canvas, shape, centre, a, h, clBtnShadow);
        return;
    }
    DrawArrowAt(canvas, shape, centre, a, h, clBtnText);
}

} // namespace

bool DrawFrameControl(TCanvas& canvas, const TRect& rect, Cardinal kind, Cardinal state)
{
    const bool pushButton = kind == DFC_BUTTON && (state & 0x001F) == DFCS_BUTTONPUSH;
    const bool scrollButton = kind == DFC_SCROLL && IsScrollButton(state);
    if (!pushButton && !scrollButton) return false;
    TCanvasToolsKeeper keeper(canvas);
    DrawFace(canvas, rect, state);
    if (scrollButton) DrawScrollArrow(canvas, rect, state);
    return true;
}
