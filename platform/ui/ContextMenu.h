#pragma once

#include "platform/classes/Component.h"
#include "platform/classes/GuardedRef.h"
#include "platform/ui/Messages.h"

// What a control pops up at a context request; the platform's pop-up menu
// (TPopupMenu, platform/stdctrls/Menus.h) is one.
class TContextMenu : public TComponent {
    KELVO_CLASS(TContextMenu, TComponent)

    explicit TContextMenu(TComponent* owner) : TComponent(owner) {}

    // Shows the menu with its top left corner at the screen point.
    virtual void Popup(Integer x, Integer y) = 0;
    // The control whose context request popped the menu up last.
    TGuardedRef<TComponent> PopupComponent;
};

// WM_CONTEXTMENU's point when the request came from the keyboard: the menu
// then goes to the control's top left corner.
constexpr LPARAM kContextMenuFromKeyboard = static_cast<LPARAM>(-1);

// The message loop's step after dispatching Msg: the context key (VK_APPS) and
// Shift+F10 send WM_CONTEXTMENU to the focused window with the point -1,-1.
void RequestContextMenuAfterKey(const TMsg& msg);

// DefWindowProcW's part in context menus: a right button released over a
// window sends it WM_CONTEXTMENU with the screen point, and a WM_CONTEXTMENU
// that no one took goes on to the parent. True when Msg is one of the two.
bool DefaultContextMenuMessage(HWND handle, Cardinal msg, WPARAM wParam, LPARAM lParam, LRESULT& result);
