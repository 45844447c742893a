/*
 * Turns a dispatched Alt+F4 key down into WM_SYSCOMMAND with SC_CLOSE for the screen's active
 * form.
 */
#include "platform/ui/CloseKey.h"

#include "platform/ui/Forms.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/Screen.h"

void CloseFormAfterKey(const TMsg& msg)
{
    if ((msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) || msg.wParam != VK_F4) return;
    // GetKeyState is negative while a key is down, so this goes on only with Alt down and both
    // Ctrl and Shift up.
    if (GetKeyState(VK_MENU) >= 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_SHIFT) < 0) return;
    TCustomForm* form = Screen ? Screen->ActiveForm() : nullptr;
    if (form && form->HandleAllocated()) SendMessage(form->GetHandle(), WM_SYSCOMMAND, SC_CLOSE, 0);
}
