/*
 * A bar button whose drop-down, when enabled and given an OnPullDown handler, runs that handler
 * through the bar pull-down instead of the default drop-down.
 */
#include "records/dxPullDown2BarButton.h"

#include "records/BarPullDown.h"

KELVO_DEFINE_CLASS(TdxPullDown2BarButton, TdxBarButton)
KELVO_DEFINE_CLASS(TdxPullDown2BarButtonControl, TdxBarButtonControl)

TdxPullDown2BarButton* TdxPullDown2BarButtonControl::Item() const
{
    return As<TdxPullDown2BarButton>(TdxBarItemControl::Item());
}

void TdxPullDown2BarButtonControl::DoDropDown(bool byMouse)
{
    const TdxPullDown2BarButton* item = Item();
    // Already dropped down, no item, disabled, drop-down disabled or no handler: the base
    // drop-down runs.
    if (GetDroppedDown() || !item || !item->GetEnabled() || !item->GetDropDownEnabled() || !item->OnPullDown) {
        inherited::DoDropDown(byMouse);
        return;
    }
    // The control is activated if needed and repainted before the pull-down runs.
    if (!IsActive()) ControlActivate(true, byMouse);
    Repaint();
    RunBarPullDown(*this, item->OnPullDown);
}
