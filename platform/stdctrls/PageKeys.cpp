/*
 * Turns a page control's pages from the keyboard: the control's WndProc and KeyDown pass messages
 * and keys here first, and each page key calls FTurn with the direction.
 */
#include "platform/stdctrls/PageKeys.h"

#include "platform/ui/Focus.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/WindowHandles.h"

namespace {

bool Held(Integer virtualKey) { return GetKeyState(virtualKey) < 0; }

} // namespace

bool HoldsFocus(const TWinControl& control)
{
    return control.ContainsControl(FindControl(GetFocus()));
}

bool TPageKeys::WndProc(TMessage& message)
{
    switch (message.Msg) {
    case CM_DIALOGKEY:
        // Ctrl+Tab counts only while the focus lies inside this control.
        if (message.WParam != VK_TAB || !Held(VK_CONTROL) || !HoldsFocus(FControl)) return false;
        DialogKey(message);
        return true;
    case CM_CHILDKEY:
        // Sent up from the focused control, so the nearest page control takes it.
        if ((message.WParam != VK_NEXT && message.WParam != VK_PRIOR) || !Held(VK_CONTROL) || Held(VK_MENU))
            return false;
        // Reached only for PgDn or PgUp with Ctrl and without Alt; PgDn turns forward.
        FTurn(message.WParam == VK_NEXT);
        message.Result = 1;
        return true;
    case WM_GETDLGCODE:
        // Asks for the arrow keys, so they reach KeyDown instead of moving the focus.
        message.Result = DLGC_WANTARROWS;
        return true;
    default:
        return false;
    }
}

void TPageKeys::DialogKey(TMessage& message)
{
    // A page control nearer the focus, on the active page, turns its pages instead.
    FControl.Broadcast(message);
    // A zero result means no nested control turned; with Shift held this one turns backwards.
    if (message.Result == 0) FTurn(!Held(VK_SHIFT));
    message.Result = 1;
}

void TPageKeys::KeyDown(Word& key, TShiftState shift)
{
    if (shift.Contains(ssCtrl) || shift.Contains(ssAlt)) return;
    switch (key) {
    case VK_RIGHT:
    case VK_DOWN: FTurn(true); break;
    case VK_LEFT:
    case VK_UP: FTurn(false); break;
    default: return;
    }
    key = 0;
}
