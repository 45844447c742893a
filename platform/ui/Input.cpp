#include "platform/ui/Input.h"

#include "platform/ui/ControlScreen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <vector>

namespace {

struct TButtonMessages {
    Cardinal Down;
    Cardinal Up;
    Word VirtualKey;
};

// Indexed by TMouseButton.
constexpr TButtonMessages kButtonMessages[] = {
    { WM_LBUTTONDOWN, WM_LBUTTONUP, VK_LBUTTON },
    { WM_RBUTTONDOWN, WM_RBUTTONUP, VK_RBUTTON },
    { WM_MBUTTONDOWN, WM_MBUTTONUP, VK_MBUTTON },
};

struct TStateFlag {
    TShiftStateItem Item;
    WPARAM Flag;
};

constexpr TStateFlag kMouseFlags[] = {
    { ssLeft, MK_LBUTTON }, { ssRight, MK_RBUTTON }, { ssMiddle, MK_MBUTTON }, { ssShift, MK_SHIFT }, { ssCtrl, MK_CONTROL },
};

constexpr LPARAM kAltContext = LPARAM { 1 } << 29;
constexpr LPARAM kWasDown = LPARAM { 1 } << 30;
constexpr LPARAM kReleasing = LPARAM { 1 } << 31;

HWND KeyTarget()
{
    if (const HWND focus = GetFocus()) return focus;
    TCustomForm* active = Screen ? Screen->ActiveForm() : nullptr;
    return active && active->HandleAllocated() ? active->GetHandle() : 0;
}

void PostKey(Cardinal msg, Word virtualKey, LPARAM keyData)
{
    if (GetKeyState(VK_MENU) < 0) keyData |= kAltContext;
    if (const HWND target = KeyTarget()) PostMessage(target, msg, virtualKey, keyData);
}

WPARAM MouseFlags()
{
    const TShiftState shift = CurrentShiftState();
    WPARAM flags = 0;
    for (const TStateFlag& entry : kMouseFlags)
        if (shift.Contains(entry.Item)) flags |= entry.Flag;
    return flags;
}

void PostMouse(Cardinal msg, TPoint point, TShiftState shift)
{
    SetModifierKeys(shift);
    SetCursorPos(point.X, point.Y);
    HWND target = GetCapture();
    if (target == 0) target = WindowFromPoint(point);
    const TWinControl* control = FindControl(target);
    if (!control) return;
    const TPoint client = control->ScreenToClient(point);
    PostMessage(target, msg, MouseFlags(), MAKELPARAM(client.X, client.Y));
}

bool Usable(const TWinControl& control, TPoint point)
{
    return control.GetVisible() && control.GetEnabled() && control.HandleAllocated() &&
        ControlScreenBounds(control).Contains(point);
}

// The deepest usable window below Window at the point; the topmost child first.
TWinControl* DeepestAt(TWinControl& window, TPoint point)
{
    for (Integer i = window.ControlCount(); i-- > 0;) {
        auto* child = As<TWinControl>(window.Controls(i));
        if (child && Usable(*child, point)) return DeepestAt(*child, point);
    }
    return &window;
}

std::vector<TCustomForm*> FormsInZOrder()
{
    std::vector<TCustomForm*> forms;
    if (!Screen) return forms;
    if (TCustomForm* active = Screen->ActiveForm()) forms.push_back(active);
    for (Integer i = Screen->FormCount(); i-- > 0;)
        if (Screen->Forms(i) != Screen->ActiveForm()) forms.push_back(Screen->Forms(i));
    return forms;
}

// The character a key types; 0 for keys that type none.
WideChar CharOfKey(Word virtualKey, TShiftState shift)
{
    if (shift.Contains(ssAlt)) return 0;
    if (virtualKey >= 'A' && virtualKey <= 'Z') {
        if (shift.Contains(ssCtrl)) return static_cast<WideChar>(virtualKey - 'A' + 1);
        return static_cast<WideChar>(shift.Contains(ssShift) ? virtualKey : virtualKey - 'A' + 'a');
    }
    if (shift.Contains(ssCtrl)) return 0;
    if (virtualKey >= '0' && virtualKey <= '9' && !shift.Contains(ssShift)) return static_cast<WideChar>(virtualKey);
    constexpr Word kTypingKeys[] = { VK_BACK, VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE };
    return std::ranges::find(kTypingKeys, virtualKey) != std::end(kTypingKeys) ? static_cast<WideChar>(virtualKey) : 0;
}

// Hands a key message to its control as a CN_* notification; True when it took it.
bool ControlTakesKey(const TMsg& msg)
{
    if (msg.message < WM_KEYFIRST || msg.message > WM_KEYLAST) return false;
    TWinControl* control = FindControl(msg.hwnd);
    return control && control->Perform(CN_BASE + msg.message, msg.wParam, msg.lParam) != 0;
}

} // namespace

void InjectKeyDown(Word virtualKey, TShiftState shift)
{
    SetModifierKeys(shift);
    const bool wasDown = GetKeyState(virtualKey) < 0;
    SetKeyDown(virtualKey, true);
    PostKey(WM_KEYDOWN, virtualKey, 1 | (wasDown ? kWasDown : 0));
}

void InjectKeyUp(Word virtualKey, TShiftState shift)
{
    SetModifierKeys(shift);
    SetKeyDown(virtualKey, false);
    PostKey(WM_KEYUP, virtualKey, 1 | kWasDown | kReleasing);
}

void InjectChar(WideChar character) { PostKey(WM_CHAR, character, 1); }

void InjectMouseDown(TMouseButton button, TPoint point, TShiftState shift)
{
    const TButtonMessages& messages = kButtonMessages[button];
    SetKeyDown(messages.VirtualKey, true);
    PostMouse(messages.Down, point, shift);
}

void InjectMouseUp(TMouseButton button, TPoint point, TShiftState shift)
{
    const TButtonMessages& messages = kButtonMessages[button];
    SetKeyDown(messages.VirtualKey, false);
    PostMouse(messages.Up, point, shift);
}

void InjectMouseMove(TPoint point, TShiftState shift) { PostMouse(WM_MOUSEMOVE, point, shift); }

HWND WindowFromPoint(TPoint point)
{
    for (TCustomForm* form : FormsInZOrder())
        if (Usable(*form, point)) return DeepestAt(*form, point)->GetHandle();
    return 0;
}

bool TranslateMessage(const TMsg& msg)
{
    if (msg.message != WM_KEYDOWN) return false;
    const WideChar character = CharOfKey(static_cast<Word>(msg.wParam), CurrentShiftState());
    return character != 0 && PostMessageFirst(msg.hwnd, WM_CHAR, character, msg.lParam);
}

void HandleQueuedMessage(const TMsg& msg)
{
    if (ControlTakesKey(msg)) return;
    TranslateMessage(msg);
    DispatchMessage(msg);
}
