/*
 * Tracks the one open lookup pop-up and the one set aside while a pick runs. While either exists,
 * it installs a keyboard hook, a call-window-procedure hook and a mouse hook for the current
 * thread. The keyboard hook sends keys to the open pop-up and swallows them. The mouse hook sends
 * clicks inside the pop-up to it in client coordinates and closes it on a left press outside. The
 * window-procedure hook closes it when another window activates. Close unregisters a list before
 * calling its Release.
 */
#include "records/lookups/LookUpListPopups.h"

#include "platform/ui/Hooks.h"
#include "platform/ui/InputTypes.h"
#include "platform/ui/MessageQueue.h"
#include "records/lookups/LookUpList.h"

#include <array>

namespace {

// Zero means not installed; InstallHooks checks each handle, so repeated Register calls add no
// second hook.
HHOOK KeyboardHookHandle = 0;
HHOOK CallWndProcHookHandle = 0;
HHOOK MouseHookHandle = 0;

// The mouse messages the open pop-up takes; of those outside it only a left
// press goes on (and closes the pop-up).
bool HookedMouseMessage(WPARAM msg)
{
    switch (msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: case WM_LBUTTONUP:
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN: case WM_NCLBUTTONDBLCLK:
    case WM_NCRBUTTONDOWN: case WM_NCRBUTTONDBLCLK:
    case WM_NCMBUTTONDOWN: case WM_NCMBUTTONDBLCLK: return true;
    default: return false;
    }
}

} // namespace

void TLookUpPopupState::Register(TCustomLookUpList* list)
{
    // Both slots are checked, so a list set aside by a suspension is closed too; registering the
    // list already open closes nothing.
    for (TCustomLookUpList* other : { FOpen, FSuspended })
        if (other && other != list) Close(other);
    FOpen = list;
    InstallHooks();
}

void TLookUpPopupState::Unregister(const TCustomLookUpList* list)
{
    if (FOpen != list && FSuspended != list) return;
    if (FOpen == list) FOpen = nullptr;
    if (FSuspended == list) FSuspended = nullptr;
    // The hooks stay while only a set-aside list remains; with FOpen null they pass everything on.
    if (!FOpen && !FSuspended) RemoveHooks();
}

void TLookUpPopupState::Forget(const TCustomLookUpList* list)
{
    Unregister(list);
    // Dropping the request keeps the keyboard hook from closing a list that is being freed.
    if (FCloseRequest == list) FCloseRequest = nullptr;
}

void TLookUpPopupState::Close(TCustomLookUpList* list)
{
    Unregister(list);
    list->Release();
}

void TLookUpPopupState::RemovePendingMouseMessages()
{
    for (const Cardinal msg : { WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP }) {
        TMsg pending;
        // PeekMessage is filtered to one message at a time, and each kind is drained until none is
        // left.
        while (PeekMessage(pending, 0, msg, msg, PM_REMOVE) && pending.message == msg) {}
    }
}

TLookUpPopupState::TSuspension::TSuspension() : FPrevious(FSuspended)
{
    // FPrevious holds an enclosing suspension's list, so nested suspensions restore it in turn.
    FSuspended = FOpen;
    FOpen = nullptr;
}

TLookUpPopupState::TSuspension::~TSuspension()
{
    // A pop-up that closed or went meanwhile has left the slot.
    if (FSuspended && !FOpen) FOpen = FSuspended;
    // If Unregister cleared FSuspended meanwhile, nothing is reopened; an outer suspension gets
    // its list back.
    FSuspended = FPrevious;
}

void TLookUpPopupState::InstallHooks()
{
    const Cardinal thread = GetCurrentThreadId();
    // Module 0 with a thread id makes these thread hooks, seeing only this thread's input.
    if (!KeyboardHookHandle) KeyboardHookHandle = SetWindowsHookExW(WH_KEYBOARD, &KeyboardHook, 0, thread);
    if (!CallWndProcHookHandle) CallWndProcHookHandle = SetWindowsHookExW(WH_CALLWNDPROC, &CallWndProcHook, 0, thread);
    if (!MouseHookHandle) MouseHookHandle = SetWindowsHookExW(WH_MOUSE, &MouseHook, 0, thread);
}

void TLookUpPopupState::RemoveHooks()
{
    for (HHOOK* hook : { &KeyboardHookHandle, &CallWndProcHookHandle, &MouseHookHandle }) {
        if (*hook) UnhookWindowsHookEx(*hook);
        *hook = 0;
    }
}

LRESULT TLookUpPopupState::KeyboardHook(Integer code, WPARAM wParam, LPARAM lParam)
{
    TCustomLookUpList* popup = FOpen;
    if (code != HC_ACTION || !popup || wParam == VK_SHIFT || wParam == VK_CONTROL)
        return CallNextHookEx(KeyboardHookHandle, code, wParam, lParam);
    // Bit 31 is the transition state, set on release: an lParam of 0xC0000001 gives WM_KEYUP.
    const bool released = (static_cast<std::uint32_t>(lParam) & 0x80000000u) != 0;
    SendMessage(popup->GetHandle(), released ? WM_KEYUP : WM_KEYDOWN, wParam, lParam);
    // A RequestClose made while the key was handled is acted on only after delivery, and only for
    // the list still open.
    if (FCloseRequest && FCloseRequest == FOpen) {
        FCloseRequest = nullptr;
        Close(FOpen);
    }
    // Returning 1 keeps the key from the window that has the focus.
    return 1;
}

LRESULT TLookUpPopupState::CallWndProcHook(Integer code, WPARAM wParam, LPARAM lParam)
{
    TCustomLookUpList* popup = FOpen;
    const auto* call = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && popup && call) {
        // For WA_INACTIVE, lParam is the window being activated; only one other than the pop-up
        // counts.
        const bool otherActivated = call->message == WM_ACTIVATE && (call->wParam & 0xFFFF) == WA_INACTIVE &&
            static_cast<HWND>(call->lParam) != popup->GetHandle();
        if (otherActivated || call->message == WM_CHILDACTIVATE || call->message == WM_MDIACTIVATE) {
            Close(popup);
            return 0;
        }
    }
    return CallNextHookEx(CallWndProcHookHandle, code, wParam, lParam);
}

LRESULT TLookUpPopupState::MouseHook(Integer code, WPARAM wParam, LPARAM lParam)
{
    TCustomLookUpList* popup = FOpen;
    const auto* mouse = reinterpret_cast<const MOUSEHOOKSTRUCT*>(lParam);
    if (code != HC_ACTION || !popup || !mouse || !HookedMouseMessage(wParam))
        return CallNextHookEx(MouseHookHandle, code, wParam, lParam);
    const TPoint origin = popup->ClientOrigin();
    // The client origin is in screen coordinates: origin (100,200), width 150 and height 80 give
    // (100,200)-(250,280).
    const TRect area = Bounds(origin.X, origin.Y, popup->GetWidth(), popup->GetHeight());
    if (area.Contains(mouse->pt)) {
        const TPoint client = popup->ScreenToClient(mouse->pt);
        SendMessage(popup->GetHandle(), static_cast<Cardinal>(wParam), 0, MAKELPARAM(client.X, client.Y));
        return 1;
    }
    // Outside clicks other than a left press are swallowed; a left press closes the pop-up and
    // still reaches its target.
    if (wParam != WM_LBUTTONDOWN && wParam != WM_NCLBUTTONDOWN) return 1;
    Close(popup);
    return CallNextHookEx(MouseHookHandle, code, wParam, lParam);
}
