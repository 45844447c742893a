/*
 * Turns keyboard context keys and right-button releases into WM_CONTEXTMENU, and passes a
 * WM_CONTEXTMENU that no one took up to the parent window, one level per call.
 */
#include "platform/ui/ContextMenu.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Focus.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageQueue.h"

KELVO_DEFINE_CLASS(TContextMenu, TComponent)


namespace {

bool IsContextKey(const TMsg& msg)
{
    if (msg.message != WM_KEYDOWN) return false;
    if (msg.wParam == VK_APPS) return true;
    // Shift+F10 counts only while GetKeyState reports Shift down with a negative value; key ups
    // are never context keys.
    return msg.wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0;
}

} // namespace

void RequestContextMenuAfterKey(const TMsg& msg)
{
    if (!IsContextKey(msg)) return;
    // The focused window gets the request; with no focus it goes to the window the key message was
    // addressed to.
    const HWND target = GetFocus() ? GetFocus() : msg.hwnd;
    if (IsWindow(target)) SendMessage(target, WM_CONTEXTMENU, static_cast<WPARAM>(target), kContextMenuFromKeyboard);
}

bool DefaultContextMenuMessage(HWND handle, Cardinal msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    if (msg == WM_RBUTTONUP) {
        const TWinControl* control = FindControl(handle);
        // A window that FindControl does not know still has the release counted as taken, but gets
        // no WM_CONTEXTMENU.
        if (!control) return true;
        // The release's lParam point is in client coordinates, while WM_CONTEXTMENU carries a
        // screen point.
        const TPoint screen = control->ClientToScreen(PointFromLParam(lParam));
        SendMessage(handle, WM_CONTEXTMENU, static_cast<WPARAM>(handle), MAKELPARAM(screen.X, screen.Y));
        return true;
    }
    if (msg != WM_CONTEXTMENU) return false;
    const TWinControl* control = FindControl(handle);
    TWinControl* parent = control ? control->GetParent() : nullptr;
    // Result stays 0 when there is no parent window, so the request ends there; otherwise the
    // parent's answer is passed back.
    if (parent && parent->HandleAllocated()) result = SendMessage(parent->GetHandle(), WM_CONTEXTMENU, wParam, lParam);
    return true;
}
