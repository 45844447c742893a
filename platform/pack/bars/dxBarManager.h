#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/GuardedRef.h"
#include "platform/rtl/Geometry.h"

#include <memory>
#include <vector>

class TdxBarHintWindow;
class TdxBarItem;
class TdxBarItemControl;
class TdxBarItemLink;
class TFont;

// How the bars make the control of one link for an item class.
struct TdxBarItemControlClass {
    const TClassInfo* Info { nullptr };
    std::unique_ptr<TdxBarItemControl> (*Create)(TdxBarItemLink& link) { nullptr };
};

template <typename Control>
TdxBarItemControlClass BarItemControlClass()
{
    return { &Control::ClassInfo(), [](TdxBarItemLink& link) -> std::unique_ptr<TdxBarItemControl> {
                return std::make_unique<Control>(link);
            } };
}

// Holds the bars' items, which a form stores inside it, and the bars' hint
// window, of the program-wide hint-window class, and shows the hints of their
// items in it.
class TdxBarManager : public TComponent {
    KELVO_CLASS(TdxBarManager, TComponent)

    explicit TdxBarManager(TComponent* owner);
    // Its items stay, without a manager.
    ~TdxBarManager() override;

    Integer ItemCount() const { return static_cast<Integer>(FItems.size()); }
    // Index 0..ItemCount-1; EListError otherwise.
    TdxBarItem* Items(Integer index) const;
    // The font of the bars' drop-down lists: a bar combo's list takes it before it opens.
    TFont* GetFont() const { return FFont.get(); }
    void GetChildren(const TGetChildProc& proc, TComponent* root) override;

    // The class every bar manager makes its hint window of (a TdxBarHintWindow class).
    static const TClassInfo& HintWindowClass();
    static void SetHintWindowClass(const TClassInfo& value);

    // The item classes the bars know, each with the class of its controls.
    // Registering a class again replaces its entry.
    static void RegisterItem(const TClassInfo& itemClass, const TdxBarItemControlClass& controlClass, bool showInDesigner);
    static void UnregisterItem(const TClassInfo& itemClass);
    // The entry of the item class or of its nearest registered ancestor; nullptr for none.
    static const TdxBarItemControlClass* ControlClassOf(const TClassInfo& itemClass);
    // The classes a designer offers in its list of items, in the order registered.
    static std::vector<const TClassInfo*> DesignerItemClasses();

    // Shows Control's item hint below the control; an empty hint shows nothing.
    void ShowHint(const TdxBarItemControl& control);
    void HideHint();
    // The hint window, made on first use; nullptr before.
    TdxBarHintWindow* GetHintWindow() const;

private:
    friend class TdxBarItem;
    std::vector<TdxBarItem*> FItems;
    std::unique_ptr<TFont> FFont;
    TGuardedRef<TdxBarHintWindow> FHintWindow;
};
