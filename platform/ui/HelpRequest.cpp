/*
 * Raises the F1 help request and passes it upward. RequestHelpAfterKey sends WM_HELP to the
 * focused window or the key's window, PassHelpToParent forwards it to the parent control's window,
 * and HelpContextControl finds the nearest control with a help context.
 */
#include "platform/ui/HelpRequest.h"

#include "platform/ui/Controls.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/Focus.h"
#include "platform/ui/MessageQueue.h"

namespace {

HWND HelpTarget(HWND keyWindow)
{
    // The focused window comes first; the key's window is used only while it still exists,
    // otherwise no window gets the request.
    if (const HWND focus = GetFocus()) return focus;
    return IsWindow(keyWindow) ? keyWindow : 0;
}

} // namespace

void RequestHelpAfterKey(const TMsg& msg)
{
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_F1) return;
    const HWND target = HelpTarget(msg.hwnd);
    if (target == 0) return;
    HELPINFO info;
    info.iContextType = HELPINFO_WINDOW;
    info.hItemHandle = target;
    GetCursorPos(info.MousePos);
    SendMessage(target, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

LRESULT PassHelpToParent(HWND handle, WPARAM wParam, LPARAM lParam)
{
    const TWinControl* control = FindControl(handle);
    TWinControl* parent = control ? control->GetParent() : nullptr;
    if (!parent || !parent->HandleAllocated()) return 0;
    return SendMessage(parent->GetHandle(), WM_HELP, wParam, lParam);
}

TControl* HelpContextControl(HWND itemHandle)
{
    TControl* control = FindControl(itemHandle);
    while (control && control->HelpContext == 0)
        control = control->GetParent();
    return control;
}
