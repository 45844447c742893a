#pragma once

#include "platform/classes/Component.h"
#include "platform/rtl/Geometry.h"

#include <memory>
#include <vector>

class TdxBarHintWindow;
class TdxBarItemControl;
class TdxBarItemLink;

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

// Holds the bars' hint window, of the program-wide hint-window class, and
// shows the hints of their items in it.
class TdxBarManager : public TComponent {
    KELVO_CLASS(TdxBarManager, TComponent)

    explicit TdxBarManager(TComponent* owner);
    ~TdxBarManager() override;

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
    TdxBarHintWindow* GetHintWindow() const { return FHintWindow; }

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TdxBarHintWindow* FHintWindow { nullptr };
};
