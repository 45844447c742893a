/*
 * Takes over the drop-down step when the item is enabled, may drop down, has an OnPullDown handler
 * and is not already dropped down. In that case the control activates itself if it is not yet
 * active, repaints, and hands the pull-down to the handler. In every other case, including a
 * missing item, the base drop-down runs.
 */
#include "records/toolbar/dxPullDown2BarButton.h"

#include "platform/classes/PublishedEvents.h"
#include "records/toolbar/BarPullDown.h"

namespace {

const TPublishedProperties& PullDown2BarButtonProperties()
{
    static const TPublishedProperties properties { {
        TypedEventProperty(u"OnPullDown", &TdxPullDown2BarButton::OnPullDown, &TdxPullDown2BarButton::OnPullDownMethod),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TdxPullDown2BarButton, TdxBarButton, PullDown2BarButtonProperties)
KELVO_DEFINE_CLASS(TdxPullDown2BarButtonControl, TdxBarButtonControl)

TdxPullDown2BarButton* TdxPullDown2BarButtonControl::Item() const
{
    return As<TdxPullDown2BarButton>(TdxBarItemControl::Item());
}

void TdxPullDown2BarButtonControl::DoDropDown(bool byMouse)
{
    const TdxPullDown2BarButton* item = Item();
    if (GetDroppedDown() || !item || !item->GetEnabled() || !item->GetDropDownEnabled() || !item->OnPullDown) {
        inherited::DoDropDown(byMouse);
        return;
    }
    if (!IsActive()) ControlActivate(true, byMouse);
    Repaint();
    RunBarPullDown(*this, item->OnPullDown);
}
