#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/Events.h"
#include "platform/classes/Object.h"
#include "platform/rtl/Geometry.h"

#include <memory>
#include <vector>

class TCanvas;
class TdxBarControl;
class TdxBarItem;
class TdxBarItemControl;
class TdxBarManager;

// One appearance of an item on a bar: the item, the bar and the control that
// shows it there. The bar owns its links; a form stores them in the bar's
// ItemLinks, each naming its Item.
class TdxBarItemLink : public TPersistent {
    KELVO_CLASS(TdxBarItemLink, TPersistent)

    explicit TdxBarItemLink(TdxBarControl& barControl) : FBarControl(barControl) {}
    ~TdxBarItemLink() override;
    TdxBarItemLink(const TdxBarItemLink&) = delete;
    TdxBarItemLink& operator=(const TdxBarItemLink&) = delete;

    TdxBarItem* Item() const { return FItem; }
    // Shows Value through a control of the class the bar item registry names for
    // it; nullptr shows nothing.
    void SetItem(TdxBarItem* value);
    TdxBarControl& BarControl() const { return FBarControl; }
    TdxBarItemControl* Control() const { return FControl.get(); }
    // The caption the link shows: its item's.
    const String& GetCaption() const;
    // The bar's bookkeeping when the link's item is used: how often it was.
    void Clicked() { ++FClickCount; }
    Integer ClickCount() const { return FClickCount; }

private:
    friend class TdxBarItem;
    friend class TdxBarControl;
    void Attach(TdxBarItem& item);
    void Detach();

    TdxBarItem* FItem { nullptr };
    TdxBarControl& FBarControl;
    std::unique_ptr<TdxBarItemControl> FControl;
    Integer FClickCount { 0 };
};

// An item of a bar manager (a button, a combo box) that bars show through
// links. Every change of what it looks like redraws all its controls. A form
// stores it inside its bar manager; one without a manager is not stored.
class TdxBarItem : public TComponent {
    KELVO_CLASS(TdxBarItem, TComponent)

    explicit TdxBarItem(TComponent* owner);
    // Its links leave their bars, and it leaves its manager.
    ~TdxBarItem() override;

    TdxBarManager* GetBarManager() const { return FBarManager; }
    void SetBarManager(TdxBarManager* value);
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    // EInvalidOperation for a parent that is no bar manager.
    void SetParentComponent(TComponent* parent) override;

    const String& GetCaption() const { return FCaption; }
    void SetCaption(const String& value);
    bool GetEnabled() const { return FEnabled; }
    void SetEnabled(bool value);
    String Hint;

    // The change notice: every control of the item is drawn anew.
    void Update();
    Integer LinkCount() const { return static_cast<Integer>(FLinks.size()); }
    // Index 0..LinkCount-1; EListError otherwise.
    TdxBarItemLink* Links(Integer index) const;

    // The item was clicked on a bar; fires OnClick.
    virtual void Click();
    TNotifyEvent OnClick;
    String OnClickMethod;

protected:
    // A setter's common step: stores a changed value and sends the change notice.
    template <typename T>
    void SetAndUpdate(T& field, const T& value)
    {
        if (field == value) return;
        field = value;
        Update();
    }

private:
    friend class TdxBarItemLink;
    friend class TdxBarManager;
    TdxBarManager* FBarManager { nullptr };
    String FCaption;
    bool FEnabled { true };
    std::vector<TdxBarItemLink*> FLinks;
};

// The bar's view of one link: where it lies on the bar and what the bar calls
// on it. The bar calls, by role: activation, the start and the end of a click,
// painting, the double-click action (for a control that wants double clicks).
class TdxBarItemControl : public TObject {
    KELVO_CLASS(TdxBarItemControl, TObject)

    explicit TdxBarItemControl(TdxBarItemLink& link) : FLink(link) {}

    TdxBarItemLink& ItemLink() const { return FLink; }
    TdxBarItem* Item() const { return FLink.Item(); }
    // The bar control that shows it.
    TdxBarControl& Parent() const { return FLink.BarControl(); }
    // Client coordinates of the bar control.
    TRect ItemRect() const;
    // The control the bar is working with now (pressed or activated).
    bool IsActive() const;
    bool Enabled() const { return Item() && Item()->GetEnabled(); }
    // Draws the control anew.
    void Repaint() const;

    // The width the control takes on the bar.
    virtual Integer CalcWidth(const TCanvas& canvas) const;
    // Becomes the control the bar works with. Immediately: it opens what it opens
    // at once (the bar is already in use).
    virtual void ControlActivate(bool immediately, bool byMouse);
    // The bar works with another control now: a press on this one ended without a click.
    virtual void ControlInactivate() { Repaint(); }
    // A press on the control starts and ends a click (by the mouse or a key).
    virtual void ControlClick(bool byMouse);
    virtual void ControlUnclick(bool byMouse);
    virtual void Paint(TCanvas& canvas, const TRect& rect);
    virtual bool WantsDblClick() const { return false; }
    virtual void DoDblClick() {}
    // The bar laid the control out at Rect (a control with a window of its own moves it there).
    virtual void Placed(const TRect&) {}

private:
    TdxBarItemLink& FLink;
};
