#pragma once

#include "platform/pack/bars/dxBarButton.h"
#include "tools/pick/PickEvents.h"

// A bar button that hands the toolbar's pull-down to OnPullDown at the moment
// the bar would drop its menu down.
class TdxPullDown2BarButton : public TdxBarButton {
    KELVO_CLASS(TdxPullDown2BarButton, TdxBarButton)

    explicit TdxPullDown2BarButton(TComponent* owner) : TdxBarButton(owner) {}

    TQNPullDownEvent OnPullDown;
    String OnPullDownMethod;
};

class TdxPullDown2BarButtonControl : public TdxBarButtonControl {
    KELVO_CLASS(TdxPullDown2BarButtonControl, TdxBarButtonControl)

    explicit TdxPullDown2BarButtonControl(TdxBarItemLink& link) : TdxBarButtonControl(link) {}

    TdxPullDown2BarButton* Item() const;
    // OnPullDown in place of the menu, when the item may drop down and has a handler.
    void DoDropDown(bool byMouse) override;
};
