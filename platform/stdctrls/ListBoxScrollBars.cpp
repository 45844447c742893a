// The list box's scroll bars and wheel: what the bars stand for and how their
// messages move TopIndex.
#include "platform/stdctrls/CustomListBox.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Items (or columns) a notch of the wheel scrolls.
constexpr Integer kWheelItems = 3;

Integer CeilDiv(Integer a, Integer b) { return (a + b - 1) / b; }

} // namespace

void TCustomListBox::WndProc(TMessage& message)
{
    FBars.Dispatch(message, [this](TMessage& m) { inherited::WndProc(m); });
}

void TCustomListBox::Invalidate()
{
    // Whatever needs painting anew may have changed whether the items fit;
    // measured items wait for the paint, so a handler set meanwhile is asked.
    if (FStyle != lbOwnerDrawVariable) FBars.Refresh();
    inherited::Invalidate();
}

void TCustomListBox::DefaultHandler(TMessage& message)
{
    switch (message.Msg) {
    case WM_VSCROLL:
    case WM_HSCROLL:
        Scroll(message.Msg == WM_VSCROLL, LOWORD(message.WParam), message.WParam);
        message.Result = 0;
        return;
    case WM_MOUSEWHEEL: {
        const Integer steps = -static_cast<SmallInt>(HIWORD(message.WParam)) * kWheelItems / WHEEL_DELTA;
        for (Integer i = 0; i < std::abs(steps); ++i) Scroll(!MultiColumn(), steps < 0 ? SB_LINEUP : SB_LINEDOWN, 0);
        message.Result = 1;
        return;
    }
    default: inherited::DefaultHandler(message);
    }
}

bool TCustomListBox::ScrollBarWanted(bool vertical, TSize room)
{
    if (Count() == 0 || vertical == MultiColumn()) return false;
    if (vertical) return FHeights.Rows(Count(), 0, FStyle == lbOwnerDrawVariable, GetItemHeight()).PageRows(room.cy) < Count();
    // Columns that do not all fit without the bar need more of them with it.
    const Integer rows = std::max(1, room.cy / std::max(1, GetItemHeight()));
    return CeilDiv(Count(), rows) > std::max(1, room.cx / std::max(1, ColumnWidth()));
}

TScrollRange TCustomListBox::ScrollBarRange(bool vertical)
{
    if (vertical) {
        const Integer page = Rows().PageRows(ClientHeight());
        // The bar ends at the top that shows the last items whole: with rows of
        // their own heights that page need not hold as many rows as the current one.
        const Integer lastTop = FHeights.Rows(Count(), 0, FStyle == lbOwnerDrawVariable, GetItemHeight())
                                    .TopShowing(Count() - 1, ClientHeight());
        return { std::max(lastTop, FTopIndex) + page, page, FTopIndex };
    }
    const Integer rows = ColumnLayout().RowsPerColumn();
    const Integer page = std::max(1, ClientWidth() / std::max(1, ColumnWidth()));
    const Integer top = FTopIndex / rows;
    return { std::max(CeilDiv(Count(), rows), top + page), page, top };
}

void TCustomListBox::Scroll(bool vertical, Word code, WPARAM wParam)
{
    const TScrollRange range = ScrollBarRange(vertical);
    const Integer target = ScrollTarget(code, range, 1, FBars.ThumbPosition(wParam));
    if (target == range.Position) return;
    SetTopIndex(vertical ? target : target * ColumnLayout().RowsPerColumn());
}
