#include "platform/stdctrls/CustomListBox.h"

#include "platform/os/SystemMetrics.h"

#include <algorithm>

void TCustomListBox::SetBorderStyle(TBorderStyle value)
{
    const TBorderStyle style = value == bsNone ? bsNone : bsSingle;
    if (style == FBorderStyle) return;
    FBorderStyle = style;
    RecreateWnd();
    if (FIntegralHeight) SetHeight(GetHeight());
}

void TCustomListBox::SetIntegralHeight(bool value)
{
    if (value == FIntegralHeight) return;
    FIntegralHeight = value;
    if (value) SetHeight(GetHeight());
}

void TCustomListBox::SetBounds(Integer left, Integer top, Integer width, Integer height)
{
    // Whole items, but not past the maximum: its cut would come back here for ever.
    if (FIntegralHeight) height = Constraints().ConstrainHeight(IntegralHeightOf(height));
    inherited::SetBounds(left, top, width, height);
}

Integer TCustomListBox::IntegralHeightOf(Integer height) const
{
    const Integer itemHeight = GetItemHeight();
    if (FStyle == lbOwnerDrawVariable || itemHeight <= 0) return height;
    // Before the window exists its frame is the one its style will give it.
    const Integer frame = HandleAllocated() ? GetHeight() - ClientHeight()
                                            : (FBorderStyle == bsSingle ? 2 * GetSystemMetrics(SM_CXEDGE) : 0);
    return frame + std::max((height - frame) / itemHeight, 1) * itemHeight;
}
