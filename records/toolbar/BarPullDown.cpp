#include "records/toolbar/BarPullDown.h"

#include "platform/pack/bars/dxBarControl.h"
#include "platform/pack/bars/dxBarItem.h"

void RunBarPullDown(const TdxBarItemControl& control, const TQNPullDownEvent& handler)
{
    // Copies: the handler may free the item, and with it the handler and the caption.
    const TQNPullDownEvent pullDown = handler;
    const String caption = control.ItemLink().GetCaption();
    const TRect rect = control.ItemRect();
    const TPoint at = control.Parent().ClientToScreen({ rect.Left, rect.Top });
    pullDown(control.Item(), nullptr, caption, at.X, at.Y, rect.Width(), rect.Height());
}
