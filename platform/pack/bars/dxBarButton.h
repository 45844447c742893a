#pragma once

#include "platform/pack/bars/dxBarItem.h"
#include "platform/classes/GuardedRef.h"

class TPopupMenu;

// bsDefault: a click clicks; bsChecked: a click also turns Down over; bsDropDown:
// the arrow part at the right opens the drop-down menu.
enum TdxBarButtonStyle { bsDefault, bsChecked, bsDropDown };

// A bar button, with an optional drop-down menu.
class TdxBarButton : public TdxBarItem {
    KELVO_CLASS(TdxBarButton, TdxBarItem)

    explicit TdxBarButton(TComponent* owner);
    ~TdxBarButton() override;

    TdxBarButtonStyle GetButtonStyle() const { return FButtonStyle; }
    void SetButtonStyle(TdxBarButtonStyle value);
    bool GetDown() const { return FDown; }
    void SetDown(bool value);
    // The menu the button drops down; forgotten when it is freed.
    TPopupMenu* GetDropDownMenu() const;
    void SetDropDownMenu(TPopupMenu* value);
    bool GetDropDownEnabled() const { return FDropDownEnabled; }
    void SetDropDownEnabled(bool value);

    // A checked button turns Down over first.
    void Click() override;

private:
    TdxBarButtonStyle FButtonStyle { bsDefault };
    bool FDown { false };
    TGuardedRef<TPopupMenu> FDropDownMenu { [this] { Update(); } };
    bool FDropDownEnabled { true };
};

// A bar button's control. The press keeps it Pressed until the release; the
// drop-down action shows the item's menu below it, DroppedDown meanwhile.
class TdxBarButtonControl : public TdxBarItemControl {
    KELVO_CLASS(TdxBarButtonControl, TdxBarItemControl)

    explicit TdxBarButtonControl(TdxBarItemLink& link) : TdxBarItemControl(link) {}

    TdxBarButton* Item() const;
    // The pressed flag: a press on the control is going on.
    bool GetPressed() const { return FPressed; }
    // The pressed test: pressed with the mouse over the control, or a checked
    // button that is down.
    bool IsPressed() const;
    bool GetDroppedDown() const { return FDroppedDown; }
    // The mouse cursor is over the control.
    bool CursorInside() const;

    Integer CalcWidth(const TCanvas& canvas) const override;
    void ControlClick(bool byMouse) override;
    void ControlUnclick(bool byMouse) override;
    void ControlInactivate() override;
    void Paint(TCanvas& canvas, const TRect& rect) override;
    // Opens the item's drop-down menu when it has one, is enabled and DropDownEnabled.
    virtual void DoDropDown(bool byMouse);
    // The width of the drop-down arrow part, taken from the button drawing.
    virtual Integer GetArrowWidth() const;

protected:
    // The painter's drawing of the button face, edge and caption.
    void PaintButton(TCanvas& canvas, const TRect& rect) const;

private:
    bool OnArrowPart() const;

    bool FPressed { false };
    bool FDroppedDown { false };
    bool FPressedOnArrow { false };
};
