#include "platform/pack/treelist/cxTL.h"

#include "platform/graphics/Colors.h"
#include "platform/graphics/FrameControl.h"

#include <algorithm>

namespace {

constexpr Integer kMinThumbHeight = 8;

} // namespace

bool TcxTreeList::ScrollBarVisible()
{
    return FTopVisibleIndex > 0 || FTopVisibleIndex + RowsInView() < VisibleCount();
}

TRect TcxTreeList::ScrollBarRect()
{
    if (!ScrollBarVisible()) return {};
    return Rect(ClientWidth() - ScrollBarWidth, 0, ClientWidth(), ClientHeight());
}

TRect TcxTreeList::ScrollThumbRect()
{
    const TRect bar = ScrollBarRect();
    if (bar.IsEmpty()) return {};
    const Integer trackTop = bar.Top + ScrollBarWidth;
    const Integer track = std::max(0, bar.Height() - 2 * ScrollBarWidth);
    const Integer count = std::max(1, VisibleCount());
    const Integer inView = std::min(RowsInView(), count);
    const Integer thumb = std::min(track, std::max(kMinThumbHeight, track * inView / count));
    const Integer range = std::max(1, count - inView);
    const Integer top = trackTop + (track - thumb) * std::min(FTopVisibleIndex, range) / range;
    return Rect(bar.Left, top, bar.Right, top + thumb);
}

bool TcxTreeList::ScrollBarMouseDown(TPoint point)
{
    const TRect bar = ScrollBarRect();
    if (!bar.Contains(point)) return false;
    const TRect thumb = ScrollThumbRect();
    if (point.Y < bar.Top + ScrollBarWidth) SetTopVisibleIndex(FTopVisibleIndex - 1);
    else if (point.Y >= bar.Bottom - ScrollBarWidth) SetTopVisibleIndex(FTopVisibleIndex + 1);
    else if (point.Y < thumb.Top) SetTopVisibleIndex(FTopVisibleIndex - RowsInView());
    else if (point.Y >= thumb.Bottom) SetTopVisibleIndex(FTopVisibleIndex + RowsInView());
    else {
        FThumbGrip = point.Y - thumb.Top;
        SetMouseCapture(true);
    }
    return true;
}

void TcxTreeList::DragThumbTo(Integer y)
{
    const TRect bar = ScrollBarRect();
    const TRect thumb = ScrollThumbRect();
    if (bar.IsEmpty()) return;
    const Integer travel = std::max(1, bar.Height() - 2 * ScrollBarWidth - thumb.Height());
    const Integer offset = std::clamp(y - FThumbGrip - (bar.Top + ScrollBarWidth), 0, travel);
    const Integer range = std::max(0, VisibleCount() - std::min(RowsInView(), VisibleCount()));
    SetTopVisibleIndex((offset * range + travel / 2) / travel);
}

void TcxTreeList::MouseMove(TShiftState shift, Integer x, Integer y)
{
    inherited::MouseMove(shift, x, y);
    if (FThumbGrip >= 0) DragThumbTo(y);
}

void TcxTreeList::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseUp(button, shift, x, y);
    if (button != mbLeft || FThumbGrip < 0) return;
    FThumbGrip = -1;
    SetMouseCapture(false);
}

void TcxTreeList::PaintScrollBar()
{
    const TRect bar = ScrollBarRect();
    if (bar.IsEmpty()) return;
    TCanvas& canvas = Canvas();
    canvas.Brush().SetColor(clScrollBar);
    canvas.FillRect(bar);
    DrawFrameControl(canvas, Rect(bar.Left, bar.Top, bar.Right, bar.Top + ScrollBarWidth), DFC_SCROLL, DFCS_SCROLLUP);
    DrawFrameControl(canvas, Rect(bar.Left, bar.Bottom - ScrollBarWidth, bar.Right, bar.Bottom), DFC_SCROLL, DFCS_SCROLLDOWN);
    DrawFrameControl(canvas, ScrollThumbRect(), DFC_BUTTON, DFCS_BUTTONPUSH);
}
