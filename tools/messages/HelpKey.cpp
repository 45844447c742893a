/*
 * Shows the help part of a control's hint in a help box when F1 is pressed, and can swallow the
 * WM_HELP the platform sends afterwards. HandleHelpKey takes the text after the first "|" and,
 * through a THelpContextHold, sets the owning control's help context to -1 until it returns.
 * IgnoreNextHelpMessage installs a WH_CALLWNDPROC hook on the current thread that removes itself
 * on its first call. The stored hook handle is the state shared by the installer and the hook
 * procedure.
 */
#include "tools/messages/HelpKey.h"

#include "platform/rtl/StrUtils.h"
#include "platform/ui/Controls.h"
#include "tools/messages/Messages.h"
#include "tools/text/TextHook.h"

namespace {

constexpr Integer kHelpSwitchedOff = -1;

HHOOK FHelpMessageHook = 0;

// The part after the first "|"; the whole text without one.
String HelpPart(const String& hint)
{
    // Pos is 1-based and returns 0 when there is no bar. For "Name|Long help" the bar is at 5 and
    // the copy starts at 6, giving "Long help".
    const Integer bar = Pos(u"|", hint);
    return bar == 0 ? hint : Copy(hint, bar + 1, Length(hint));
}

LRESULT HelpMessageHookProc(Integer code, WPARAM wParam, LPARAM lParam)
{
    // The handle is read before unhooking and cleared after it, so a later IgnoreNextHelpMessage
    // can install a new hook.
    const HHOOK self = FHelpMessageHook;
    auto* call = reinterpret_cast<CWPSTRUCT*>(lParam);
    LRESULT result = 0;
    // A WM_HELP becomes WM_NULL and is not passed to the next hook; every other message is passed
    // on.
    if (code >= 0 && call && call->message == WM_HELP)
        call->message = WM_NULL;
    else
        result = CallNextHookEx(self, code, wParam, lParam);
    // One call only, whatever it was.
    UnhookWindowsHookEx(self);
    FHelpMessageHook = 0;
    return result;
}

} // namespace

TControl* HelpContextOwner(TControl* control)
{
    TControl* current = control;
    while (current->HelpContext == 0 && current->GetParent())
        current = current->GetParent();
    return current;
}

THelpContextHold::THelpContextHold(TControl* control, Integer value)
    : FControl(control)
    , FSaved(control ? control->HelpContext : 0)
{
    if (control) control->HelpContext = value;
}

THelpContextHold::~THelpContextHold()
{
    if (TControl* control = FControl.Get()) control->HelpContext = FSaved;
}

Integer HandleHelpKey(TWinControl* control, Word& key)
{
    if (key != VK_F1 || !control) return 1;
    const String text = HelpPart(HintHookText(control->Hint));
    // The hold exists before the empty-text check, so the help context is also restored on that
    // early return.
    const THelpContextHold helpOff(HelpContextOwner(control), kHelpSwitchedOff);
    if (Trim(text).empty()) return 1;
    key = 0;
    return HelpBox(text);
}

Integer ShowControlHelp(TControl* control)
{
    if (!control) return 1;
    if (auto* windowed = As<TWinControl>(control)) {
        Word key = VK_F1;
        return HandleHelpKey(windowed, key);
    }
    return HelpBox(HintHookText(control->Hint));
}

void IgnoreNextHelpMessage()
{
    if (FHelpMessageHook != 0) return;
    FHelpMessageHook = SetWindowsHookExW(WH_CALLWNDPROC, &HelpMessageHookProc, 0, GetCurrentThreadId());
}

HHOOK HelpMessageHook() { return FHelpMessageHook; }
