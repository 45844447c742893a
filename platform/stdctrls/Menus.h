#pragma once

#include "platform/classes/Events.h"
#include "platform/rtl/Geometry.h"
#include "platform/ui/ContextMenu.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// One command of a menu; it may hold items of its own. In a resource items lie
// inside their menu or parent item. An item leaves its parent when it is freed
// and frees its own items with itself.
class TMenuItem : public TComponent {
    KELVO_CLASS(TMenuItem, TComponent)

    explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
    ~TMenuItem() override;

    String Caption;
    bool Enabled { true };
    bool Visible { true };
    Integer HelpContext { 0 };
    TNotifyEvent OnClick;
    String OnClickMethod;

    // Fires OnClick.
    virtual void Click();

    Integer Count() const { return static_cast<Integer>(FItems.size()); }
    // Index 0..Count-1; EListError otherwise.
    TMenuItem* Items(Integer index) const;
    // An item that belongs to another parent leaves it first.
    void Add(TMenuItem* item);
    void Remove(TMenuItem* item);
    Integer IndexOf(const TMenuItem* item) const;
    TMenuItem* GetParentItem() const { return FParent; }

    void GetChildren(const TGetChildProc& proc, TComponent* root) override;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TPopupMenu;
    std::vector<TMenuItem*> FItems;
    TMenuItem* FParent { nullptr };
    // For the top-level item of a menu (its Items): that menu.
    TComponent* FMenu { nullptr };
};

class TPopupMenu;

// Shows a pop-up menu at a screen point and answers the item that was chosen,
// nullptr when none was.
using TPopupMenuService = std::function<TMenuItem*(TPopupMenu& menu, TPoint point)>;
// An empty service restores the default: on an interactive display the menu's
// window (TPopupMenuWindow), headless nothing shown and nothing chosen.
void SetPopupMenuService(TPopupMenuService service);

// The menu a control pops up at a context request. Popup fires OnPopup, shows
// the menu through the service and clicks the item chosen, when it is enabled
// and visible.
class TPopupMenu : public TContextMenu {
    KELVO_CLASS(TPopupMenu, TContextMenu)

    explicit TPopupMenu(TComponent* owner);
    ~TPopupMenu() override;

    TMenuItem* GetItems() const { return FItems.get(); }
    Integer HelpContext { 0 };
    TNotifyEvent OnPopup;
    String OnPopupMethod;

    void Popup(Integer x, Integer y) override;
    // How often the menu popped up, and where it did last.
    Integer PopupCount() const { return FPopupCount; }
    TPoint LastPopupPoint() const { return FLastPopupPoint; }

    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

private:
    std::unique_ptr<TMenuItem> FItems;
    Integer FPopupCount { 0 };
    TPoint FLastPopupPoint;
};

// Installs itself as the pop-up menu service for its lifetime: records every
// menu shown and chooses, oldest first, the item named in Picks ("" chooses
// nothing); once they are used up, nothing.
class TScriptedPopupMenus {
public:
    TScriptedPopupMenus();
    ~TScriptedPopupMenus();
    TScriptedPopupMenus(const TScriptedPopupMenus&) = delete;
    TScriptedPopupMenus& operator=(const TScriptedPopupMenus&) = delete;

    struct TShown {
        TPopupMenu* Menu;
        TPoint Point;
    };
    std::deque<String> Picks;
    std::vector<TShown> Shown;
};
