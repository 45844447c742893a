#pragma once

#include "platform/pack/bars/dxBarItem.h"
#include "platform/classes/GuardedRef.h"
#include "platform/ui/CustomControl.h"

#include <memory>
#include <vector>

class TdxBarManager;

// A bar on a form: its item links side by side, each shown by the control that
// the bar item registry names for the item's class. A form stores the links in
// ItemLinks, in their order, and the bar's BarManager. A press on a control makes
// the bar active with that control until the button is released; moving onto
// another control while it is held activates that one at once.
class TdxBarControl : public TCustomControl {
    KELVO_CLASS(TdxBarControl, TCustomControl)
    KELVO_MESSAGE_MAP()

    explicit TdxBarControl(TComponent* owner);
    ~TdxBarControl() override;

    TdxBarManager* GetBarManager() const;
    void SetBarManager(TdxBarManager* value);

    // Shows Item at the end of the bar.
    TdxBarItemLink* AddItem(TdxBarItem* item);
    // A link at the end of the bar that shows nothing until its Item is set.
    TdxBarItemLink* AddLink();
    Integer ItemLinkCount() const { return static_cast<Integer>(FLinks.size()); }
    // Index 0..ItemLinkCount-1; EListError otherwise.
    TdxBarItemLink* ItemLinks(Integer index) const;
    void RemoveLink(TdxBarItemLink* link);
    void ClearLinks();

    // Client coordinates of a link's control; empty for a link of another bar.
    TRect ItemRect(const TdxBarItemLink& link);
    // The control under a client point, nullptr for none.
    TdxBarItemControl* ControlAt(TPoint point);
    // The control pressed or activated last while the bar is in use; nullptr for none.
    TdxBarItemControl* ActiveControl() const { return FActiveControl; }
    // A press on one of its controls is going on.
    bool IsActive() const { return FActiveControl != nullptr && FMouseHeld; }
    void InvalidateItem(const TdxBarItemLink& link);
    // The item changed: its control is laid out and drawn anew.
    void ItemChanged(const TdxBarItemLink& link);

protected:
    void Paint() override;
    void Resize() override;
    void MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    void MouseMove(TShiftState shift, Integer x, Integer y) override;
    void MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) override;
    // A stored link that named no item is dropped.
    void Loaded() override;

private:
    friend class TdxBarItemLink;
    void SetLinkItem(TdxBarItemLink& link, TdxBarItem* item);
    // The control goes: the bar no longer works with it.
    void ForgetControl(const TdxBarItemControl* control);
    void WMTimer(TMessage& message);
    void CMMouseLeave(TMessage& message);
    void Layout();
    void Activate(TdxBarItemControl* control, bool immediately);
    void HoverOver(TdxBarItemControl* control);

    TGuardedRef<TdxBarManager> FBarManager;
    std::vector<std::unique_ptr<TdxBarItemLink>> FLinks;
    std::vector<TRect> FRects;
    TdxBarItemControl* FActiveControl { nullptr };
    TdxBarItemControl* FHoverControl { nullptr };
    bool FMouseHeld { false };
};
