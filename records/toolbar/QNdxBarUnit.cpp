/*
 * InitializeQNdxBarUnit swaps the bar managers' hint window class for TQNdxBarHintWindow and
 * remembers the old one. It registers each entry of kToolbarItems, with its control class, both
 * with the bar manager and for form streaming. FinalizeQNdxBarUnit stops the shared timer and
 * undoes these steps in reverse order.
 */
#include "records/toolbar/QNdxBarUnit.h"

#include "platform/classes/ClassInfo.h"
#include "platform/pack/bars/dxBarHintWindow.h"
#include "platform/pack/bars/dxBarManager.h"
#include "records/toolbar/PullDownBarState.h"
#include "records/toolbar/QNdxBar.h"

namespace {

struct TToolbarItem {
    const TClassInfo* Item;
    TdxBarItemControlClass Control;
};

const TToolbarItem kToolbarItems[] = {
    { &TdxPullDownBarButton::ClassInfo(), BarItemControlClass<TdxPullDownBarButtonControl>() },
    { &TdxPullDown2BarButton::ClassInfo(), BarItemControlClass<TdxPullDown2BarButtonControl>() },
    { &TQndxBarLookupCombo::ClassInfo(), BarItemControlClass<TQndxBarLookupComboControl>() },
};

// The hint window class the bar managers had before this unit replaced it.
const TClassInfo* PreviousHintWindowClass = nullptr;

} // namespace

void InitializeQNdxBarUnit()
{
    // Saved before it is replaced so that finalizing can put it back; nullptr afterwards means
    // there is nothing to restore.
    PreviousHintWindowClass = &TdxBarManager::HintWindowClass();
    TdxBarManager::SetHintWindowClass(TQNdxBarHintWindow::ClassInfo());
    SetCurrentPullDownControl(nullptr);
    for (const TToolbarItem& entry : kToolbarItems) TdxBarManager::RegisterItem(*entry.Item, entry.Control, true);
    // Forms store them.
    for (const TToolbarItem& entry : kToolbarItems) RegisterClass(*entry.Item);
}

void FinalizeQNdxBarUnit()
{
    // Frees the shared timer, whose tick is bound to a pull-down control, before the item classes
    // are unregistered.
    StopPullDownTimer();
    for (const TToolbarItem& entry : kToolbarItems) UnRegisterClass(*entry.Item);
    for (const TToolbarItem& entry : kToolbarItems) TdxBarManager::UnregisterItem(*entry.Item);
    if (PreviousHintWindowClass) TdxBarManager::SetHintWindowClass(*PreviousHintWindowClass);
    PreviousHintWindowClass = nullptr;
}
