#include "platform/ui/Input.h"

#include "platform/ui/CaptionButtons.h"
#include "platform/ui/CloseKey.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/ControlRelease.h"
#include "platform/ui/ControlScreen.h"
#include "platform/ui/Controls.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Forms.h"
#include "platform/ui/HelpRequest.h"
#include "platform/ui/KeyState.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowStacking.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

struct TButtonMessages {
    Cardinal Down;
    Cardinal Up;
    Cardinal DoubleClick;
    Word VirtualKey;
};

// Indexed by TMouseButton.
constexpr TButtonMessages kButtonMessages[] = {
    { WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, VK_LBUTTON },
    { WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, VK_RBUTTON },
    { WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, VK_MBUTTON },
};

// The platform's SM_CXDOUBLECLK and SM_CYDOUBLECLK: the second press of a double
// click lies in a rectangle this size centred on the first.
constexpr Integer kDoubleClickWidth = 4;
constexpr Integer kDoubleClickHeight = 4;
constexpr Cardinal kDoubleClickTime = 500;

// The press that a second one may make a double click of.
struct TLastPress {
    HWND Window { 0 };
    TMouseButton Button { mbLeft };
    Cardinal Time { 0 };
    TPoint Point;
    bool Pending { false };
};

TLastPress& LastPress()
{
    static TLastPress press;
    return press;
}

bool WantsDoubleClicks(HWND window)
{
    const TWinControl* control = FindControl(window);
    return control && (control->WindowParams().WindowClass.style & CS_DBLCLKS) != 0;
}

// The non-client area makes double clicks whatever the window's class says.
bool CompletesDoubleClick(const TLastPress& last, HWND window, TMouseButton button, TPoint point, bool nonClient)
{
    return last.Pending && last.Window == window && last.Button == button &&
        GetTickCount() - last.Time <= GetDoubleClickTime() && std::abs(point.X - last.Point.X) <= kDoubleClickWidth / 2 &&
        std::abs(point.Y - last.Point.Y) <= kDoubleClickHeight / 2 && (nonClient || WantsDoubleClicks(window));
}

// A press is a double click when it repeats the last one soon and close by; a
// third press starts over.
Cardinal PressMessage(HWND window, TMouseButton button, TPoint point, bool nonClient)
{
    TLastPress& last = LastPress();
    const TButtonMessages& messages = kButtonMessages[button];
    if (CompletesDoubleClick(last, window, button, point, nonClient)) {
        last.Pending = false;
        return messages.DoubleClick;
    }
    last = { window, button, GetTickCount(), point, true };
    return messages.Down;
}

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

// Where a mouse message goes: the window that has the capture, in its client
// coordinates wherever the point lies; or else the window under the point, whose
// WM_NCHITTEST tells whether the point is in its client area.
struct TMouseTarget {
    HWND Window { 0 };
    LRESULT HitTest { HTCLIENT };

    bool NonClient() const { return HitTest != HTCLIENT; }
};

TMouseTarget MouseTarget(TPoint point)
{
    if (const HWND capture = GetCapture()) return { capture, HTCLIENT };
    const HWND window = WindowFromPoint(point);
    if (window == 0) return {};
    return { window, SendMessage(window, WM_NCHITTEST, 0, MAKELPARAM(point.X, point.Y)) };
}

// Each WM_NC* mouse message lies this far below its client message.
constexpr Cardinal kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;

// A client message carries the keys and the client point; a non-client one the
// hit-test code and the screen point.
void PostMouseTo(const TMouseTarget& target, Cardinal msg, TPoint point)
{
    const TWinControl* control = FindControl(target.Window);
    if (!control) return;
    if (target.NonClient()) {
        PostMessage(target.Window, msg - kNonClientOffset, static_cast<WPARAM>(target.HitTest), MAKELPARAM(point.X, point.Y));
        return;
    }
    const TPoint client = control->ScreenToClient(point);
    PostMessage(target.Window, msg, ShiftStateToKeys(CurrentShiftState()), MAKELPARAM(client.X, client.Y));
}

void MoveMouse(TPoint point, TShiftState shift)
{
    SetModifierKeys(shift);
    SetCursorPos(point.X, point.Y);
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

// A window that answers HTTRANSPARENT (a hint window) lets the point through
// to the windows below it.
bool LetsPointThrough(TWinControl& window, TPoint point)
{
    return window.Perform(WM_NCHITTEST, 0, MAKELPARAM(point.X, point.Y)) == HTTRANSPARENT;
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

bool IsButtonPress(Cardinal msg)
{
    for (const TButtonMessages& button : kButtonMessages)
        if (msg == button.Down || msg == button.DoubleClick || msg == button.Down - kNonClientOffset ||
            msg == button.DoubleClick - kNonClientOffset)
            return true;
    return false;
}

// A press on a form that is not active makes it the active form, with the focus
// back in it, before the press reaches its window. A press that a mouse hook
// took never gets here.
void ActivateOnPress(const TMsg& msg)
{
    if (!Screen || !IsButtonPress(msg.message)) return;
    TWinControl* window = FindControl(msg.hwnd);
    while (window && window->GetParent()) window = window->GetParent();
    auto* form = As<TCustomForm>(window);
    if (!form || form == Screen->ActiveForm() || !form->GetVisible() || !form->GetEnabled()) return;
    form->Show();
    const TControl* focused = FindControl(GetFocus());
    if ((!focused || !form->ContainsControl(focused)) && form->CanFocus()) form->SetFocus();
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

Cardinal GetDoubleClickTime() { return kDoubleClickTime; }

void InjectMouseDown(TMouseButton button, TPoint point, TShiftState shift)
{
    SetKeyDown(kButtonMessages[button].VirtualKey, true);
    MoveMouse(point, shift);
    const TMouseTarget target = MouseTarget(point);
    PostMouseTo(target, PressMessage(target.Window, button, point, target.NonClient()), point);
}

void InjectMouseUp(TMouseButton button, TPoint point, TShiftState shift)
{
    SetKeyDown(kButtonMessages[button].VirtualKey, false);
    MoveMouse(point, shift);
    PostMouseTo(MouseTarget(point), kButtonMessages[button].Up, point);
}

void InjectMouseMove(TPoint point, TShiftState shift)
{
    MoveMouse(point, shift);
    PostMouseTo(MouseTarget(point), WM_MOUSEMOVE, point);
}

void InjectMouseWheel(Integer wheelDelta, TPoint point, TShiftState shift)
{
    MoveMouse(point, shift);
    // The wheel turns what has the keyboard focus; its point stays in screen coordinates.
    const HWND target = KeyTarget();
    if (target == 0) return;
    const WPARAM keys = ShiftStateToKeys(CurrentShiftState()) | (static_cast<WPARAM>(static_cast<Word>(wheelDelta)) << 16);
    PostMessage(target, WM_MOUSEWHEEL, keys, MAKELPARAM(point.X, point.Y));
}

HWND WindowFromPoint(TPoint point)
{
    const std::vector<TWinControl*> windows = TopLevelWindowsBottomUp();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it)
        if (Usable(**it, point) && !LetsPointThrough(**it, point)) return DeepestAt(**it, point)->GetHandle();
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
    ActivateOnPress(msg);
    TranslateMessage(msg);
    DispatchMessage(msg);
    CaptionButtonsSeeClientMouse(msg.message);
    RequestHelpAfterKey(msg);
    RequestContextMenuAfterKey(msg);
    CloseFormAfterKey(msg);
    FreeReleasedControls(&msg);
}
