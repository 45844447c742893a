/*
 * Keeps the program-wide registry of bar item classes with their control classes, and the
 * program-wide hint-window class. Each manager holds its items, a font and a hint window that it
 * makes on first use. Links find their control class through ControlClassOf, and items add and
 * remove themselves from FItems through SetBarManager. ShowHint makes the window of the current
 * hint-window class on its first call and places the hint two pixels below the control.
 */
#include "platform/pack/bars/dxBarManager.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Font.h"
#include "platform/pack/bars/dxBarControl.h"
#include "platform/pack/bars/dxBarHintWindow.h"
#include "platform/pack/bars/dxBarItem.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

namespace {

const TPublishedProperties& BarManagerProperties()
{
    static const TPublishedProperties properties { {
        ObjectProperty(u"Font", &TdxBarManager::GetFont).StoredWhen([](const TPersistent& p) {
            return !IsDefaultFont(*static_cast<const TdxBarManager&>(p).GetFont());
        }),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TdxBarManager, TComponent, BarManagerProperties)

namespace {

struct TRegisteredBarItem {
    const TClassInfo* ItemClass;
    TdxBarItemControlClass ControlClass;
    bool ShowInDesigner;
};

// Function-local statics come into being on first use, whatever order static registrations run in.
std::vector<TRegisteredBarItem>& RegisteredBarItems()
{
    static std::vector<TRegisteredBarItem> items;
    return items;
}

const TClassInfo*& BarHintWindowClass()
{
    static const TClassInfo* hintWindowClass = &TdxBarHintWindow::ClassInfo();
    return hintWindowClass;
}

} // namespace

TdxBarManager::TdxBarManager(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {}

TdxBarManager::~TdxBarManager()
{
    // The items outlive the manager; clearing their back pointers keeps their later SetBarManager
    // or destructor from erasing from this manager's freed list.
    for (TdxBarItem* item : FItems) item->FBarManager = nullptr;
    // ShowHint makes the window with a null owner, so the manager deletes it here.
    delete FHintWindow.Get();
}

TdxBarItem* TdxBarManager::Items(Integer index) const
{
    if (index < 0 || index >= ItemCount()) throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FItems[static_cast<std::size_t>(index)];
}

void TdxBarManager::GetChildren(const TGetChildProc& proc, TComponent* root)
{
    // Only items owned by root are reported, so a form writes just its own items inside the
    // manager.
    for (TdxBarItem* item : FItems)
        if (item->Owner() == root) proc(item);
}

const TClassInfo& TdxBarManager::HintWindowClass() { return *BarHintWindowClass(); }

void TdxBarManager::SetHintWindowClass(const TClassInfo& value)
{
    // ShowHint creates this class through CreateComponent and casts the result to
    // TdxBarHintWindow, so both checks are needed.
    if (!value.InheritsFrom(TdxBarHintWindow::ClassInfo()) || !value.CreateComponent)
        throw EInvalidCast(u"Invalid class typecast");
    BarHintWindowClass() = &value;
}

void TdxBarManager::RegisterItem(const TClassInfo& itemClass, const TdxBarItemControlClass& controlClass, bool showInDesigner)
{
    // Removing first keeps one entry per class; the new entry goes to the end, which also moves it
    // in DesignerItemClasses.
    UnregisterItem(itemClass);
    RegisteredBarItems().push_back({ &itemClass, controlClass, showInDesigner });
}

void TdxBarManager::UnregisterItem(const TClassInfo& itemClass)
{
    std::erase_if(RegisteredBarItems(), [&](const TRegisteredBarItem& entry) { return entry.ItemClass == &itemClass; });
}

const TdxBarItemControlClass* TdxBarManager::ControlClassOf(const TClassInfo& itemClass)
{
    // For C derived from B derived from A, with only A registered, the loop checks C, then B, then
    // A, and returns A's entry.
    for (const TClassInfo* info = &itemClass; info; info = info->Parent) {
        for (const TRegisteredBarItem& entry : RegisteredBarItems())
            if (entry.ItemClass == info) return &entry.ControlClass;
    }
    return nullptr;
}

std::vector<const TClassInfo*> TdxBarManager::DesignerItemClasses()
{
    std::vector<const TClassInfo*> classes;
    for (const TRegisteredBarItem& entry : RegisteredBarItems())
        if (entry.ShowInDesigner) classes.push_back(entry.ItemClass);
    return classes;
}

void TdxBarManager::ShowHint(const TdxBarItemControl& control)
{
    if (!control.Item()) return;
    if (!FHintWindow) {
        // The window is made of the class that is current at the first hint; a later
        // SetHintWindowClass leaves an existing window as it is.
        FHintWindow = static_cast<TdxBarHintWindow*>(HintWindowClass().CreateComponent(nullptr));
    }
    const TRect rect = control.ItemRect();
    // A control at client (10,0)-(60,22) gets its hint at client (10,24), turned into screen
    // coordinates.
    FHintWindow->ShowText(control.Item()->Hint, control.Parent().ClientToScreen({ rect.Left, rect.Bottom + 2 }));
}

void TdxBarManager::HideHint()
{
    // Hiding only releases the handle; the window object is kept for the next hint.
    if (FHintWindow) FHintWindow->ReleaseHandle();
}

TdxBarHintWindow* TdxBarManager::GetHintWindow() const { return FHintWindow; }
