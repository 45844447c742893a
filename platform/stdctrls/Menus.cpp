/*
 * Implements the menu item tree, pop-up menus and a replaceable service that shows them. Each item
 * keeps a vector of child pointers and a pointer to its parent; Add and Remove update both sides
 * together, and an item being freed deletes its children and then leaves its parent. A pop-up menu
 * owns a parentless root item whose FMenu points back to the menu, so the root's children report
 * the menu as their parent component. Popup fires OnPopup, records the call, asks the service (or
 * the window on an interactive display) for a choice and clicks it. TScriptedPopupMenus swaps in a
 * service that replays names from Picks.
 */
#include "platform/stdctrls/Menus.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "platform/stdctrls/PopupMenuWindow.h"
#include "platform/ui/DisplayBackend.h"

#include <algorithm>

namespace {

// Built once, on the first call; Enabled, Visible and HelpContext carry defaults.
const TPublishedProperties& MenuItemProperties()
{
    static const TPublishedProperties properties { {
        Property(u"Caption", &TMenuItem::Caption),
        Property(u"Enabled", &TMenuItem::Enabled).WithDefault(1),
        Property(u"HelpContext", &TMenuItem::HelpContext).WithDefault(0),
        Property(u"Visible", &TMenuItem::Visible).WithDefault(1),
        EventProperty(u"OnClick", &TMenuItem::OnClick, &TMenuItem::OnClickMethod),
    }, {}, {} };
    return properties;
}

const TPublishedProperties& PopupMenuProperties()
{
    static const TPublishedProperties properties { {
        Property(u"HelpContext", &TPopupMenu::HelpContext).WithDefault(0),
        EventProperty(u"OnPopup", &TPopupMenu::OnPopup, &TPopupMenu::OnPopupMethod),
    }, {}, {} };
    return properties;
}

// The service starts empty and stays so until SetPopupMenuService installs one.
TPopupMenuService& PopupMenuService()
{
    static TPopupMenuService service;
    return service;
}

// Searches depth first: a child is checked before its own items, so the first match in that order
// wins. Parent itself is never compared.
TMenuItem* FindItemNamed(const TMenuItem& parent, const String& name)
{
    for (Integer i = 0; i < parent.Count(); ++i) {
        TMenuItem* item = parent.Items(i);
        if (item->GetName() == name) return item;
        if (TMenuItem* below = FindItemNamed(*item, name)) return below;
    }
    return nullptr;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TMenuItem, TComponent, MenuItemProperties)
KELVO_DEFINE_CLASS_WITH_PROPERTIES(TPopupMenu, TContextMenu, PopupMenuProperties)

// --- TMenuItem

TMenuItem::~TMenuItem()
{
    while (!FItems.empty()) delete FItems.back();
    // Each deleted child removes itself from FItems through this same destructor, which is what
    // lets the loop above end.
    if (FParent) FParent->Remove(this);
}

void TMenuItem::Click()
{
    if (OnClick) OnClick(this);
}

TMenuItem* TMenuItem::Items(Integer index) const
{
    if (index < 0 || index >= Count())
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FItems[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item)
{
    // Leaving the old parent first keeps an item in at most one FItems; adding an item to its own
    // parent moves it to the end.
    if (item->FParent) item->FParent->Remove(item);
    FItems.push_back(item);
    item->FParent = this;
}

void TMenuItem::Remove(TMenuItem* item)
{
    // The parent pointer is cleared only when the item was found, so removing an item from the
    // wrong parent leaves it where it was.
    if (std::erase(FItems, item) > 0) item->FParent = nullptr;
}

Integer TMenuItem::IndexOf(const TMenuItem* item) const
{
    const auto found = std::find(FItems.begin(), FItems.end(), item);
    return found == FItems.end() ? -1 : static_cast<Integer>(found - FItems.begin());
}

void TMenuItem::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    // Only items owned by Root are passed on.
    for (TMenuItem* item : FItems)
        if (item->Owner() == root) proc(item);
}

TComponent* TMenuItem::GetParentComponent() const
{
    if (!FParent) return nullptr;
    // Children of a menu's root item answer the menu, not the hidden root.
    return FParent->FMenu ? FParent->FMenu : FParent;
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    if (auto* menu = As<TPopupMenu>(parent)) return menu->GetItems()->Add(this);
    if (auto* item = As<TMenuItem>(parent)) return item->Add(this);
    // A parent that is neither a menu nor an item just detaches this item.
    if (FParent) FParent->Remove(this);
}

// --- TPopupMenu

TPopupMenu::TPopupMenu(TComponent* owner) : TContextMenu(owner), FItems(std::make_unique<TMenuItem>(nullptr))
{
    // Lets the root's children find this menu in GetParentComponent.
    FItems->FMenu = this;
}

TPopupMenu::~TPopupMenu() = default;

void TPopupMenu::Popup(Integer x, Integer y)
{
    if (OnPopup) OnPopup(this);
    ++FPopupCount;
    FLastPopupPoint = { x, y };
    const TPopupMenuService& service = PopupMenuService();
    // An installed service takes precedence; without one, a display that is not interactive gives
    // no choice.
    TMenuItem* chosen = service                      ? service(*this, FLastPopupPoint)
        : DisplayBackend().Interactive() ? TrackPopupMenuWindow(*this, FLastPopupPoint)
                                         : nullptr;
    // A chosen item that is disabled or hidden is not clicked.
    if (chosen && chosen->Enabled && chosen->Visible) chosen->Click();
}

void TPopupMenu::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    FItems->GetChildren(proc, root);
}

void SetPopupMenuService(TPopupMenuService service)
{
    PopupMenuService() = std::move(service);
}

// --- TScriptedPopupMenus

TScriptedPopupMenus::TScriptedPopupMenus()
{
    SetPopupMenuService([this](TPopupMenu& menu, TPoint point) -> TMenuItem* {
        // Each show is recorded, even once the picks are used up.
        Shown.push_back({ &menu, point });
        if (Picks.empty()) return nullptr;
        const String pick = Picks.front();
        Picks.pop_front();
        // An empty name, or one matching no item, chooses nothing.
        return pick.empty() ? nullptr : FindItemNamed(*menu.GetItems(), pick);
    });
}

TScriptedPopupMenus::~TScriptedPopupMenus()
{
    SetPopupMenuService({});
}
