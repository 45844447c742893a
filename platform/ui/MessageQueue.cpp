#include "platform/ui/MessageQueue.h"

#include "platform/ui/CursorPos.h"
#include "platform/ui/DisplayBackend.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Input.h"
#include "platform/ui/Painting.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowHandles.h"

#include <deque>
#include <optional>

namespace {

struct TQueue {
    std::deque<TMsg> Messages;
    std::optional<Integer> QuitCode;
    TMessagePump Pump;
};

TQueue& Queue()
{
    static TQueue queue;
    return queue;
}

bool Matches(const TMsg& msg, HWND handle, Cardinal first, Cardinal last)
{
    if (handle != 0 && msg.hwnd != handle) return false;
    if (first == 0 && last == 0) return true;
    return msg.message >= first && msg.message <= last;
}

bool IsKeyMessage(Cardinal msg)
{
    return msg == WM_KEYDOWN || msg == WM_KEYUP || msg == WM_SYSKEYDOWN || msg == WM_SYSKEYUP;
}

bool IsMouseMessage(Cardinal msg)
{
    return (msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST) || (msg >= WM_NCMOUSEMOVE && msg <= WM_NCMBUTTONDBLCLK);
}

// Asks the input hooks about a message leaving (or looked at in) the queue; True
// when one of them discards it.
bool HookDiscards(const TMsg& msg, bool removing)
{
    const Integer code = removing ? HC_ACTION : HC_NOREMOVE;
    LRESULT verdict = 0;
    if (IsKeyMessage(msg.message) && HookInstalled(WH_KEYBOARD)) {
        verdict = CallHookChain(WH_KEYBOARD, code, msg.wParam, msg.lParam);
    } else if (IsMouseMessage(msg.message) && HookInstalled(WH_MOUSE)) {
        const bool nonClient = msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK;
        const auto hitTest = static_cast<Cardinal>(nonClient ? msg.wParam : HTCLIENT);
        MOUSEHOOKSTRUCT mouse { msg.pt, msg.hwnd, hitTest, 0 };
        verdict = CallHookChain(WH_MOUSE, code, msg.message, reinterpret_cast<LPARAM>(&mouse));
    }
    return removing && verdict != 0;
}

std::optional<TMsg> TakeMatching(HWND handle, Cardinal first, Cardinal last, bool remove)
{
    auto& messages = Queue().Messages;
    for (auto it = messages.begin(); it != messages.end();) {
        if (it->hwnd != 0 && !IsWindow(it->hwnd)) {
            it = messages.erase(it);
            continue;
        }
        if (!Matches(*it, handle, first, last)) {
            ++it;
            continue;
        }
        TMsg msg = *it;
        if (remove) messages.erase(it);
        return msg;
    }
    return std::nullopt;
}

std::optional<TMsg> TakeQuit(HWND handle, Cardinal first, Cardinal last, bool remove)
{
    TQueue& queue = Queue();
    // The quit request belongs to the thread, not to a window.
    if (!queue.QuitCode || handle != 0) return std::nullopt;
    TMsg quit;
    quit.message = WM_QUIT;
    quit.wParam = static_cast<WPARAM>(*queue.QuitCode);
    quit.time = GetTickCount();
    if (!Matches(quit, 0, first, last)) return std::nullopt;
    if (remove) queue.QuitCode.reset();
    return quit;
}

void DefaultPump()
{
    TMsg msg;
    while (PeekMessage(msg, 0, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            PostQuitMessage(static_cast<Integer>(msg.wParam));
            return;
        }
        HandleQueuedMessage(msg);
    }
}

} // namespace

LRESULT SendMessage(HWND handle, Cardinal msg, WPARAM wParam, LPARAM lParam)
{
    if (!IsWindow(handle)) return 0;
    if (msg == WM_PAINT) NoteWindowPainted(handle);
    CWPSTRUCT call { lParam, wParam, msg, handle };
    if (HookInstalled(WH_CALLWNDPROC))
        CallHookChain(WH_CALLWNDPROC, HC_ACTION, 1, reinterpret_cast<LPARAM>(&call));
    TMessage message { call.message, call.wParam, call.lParam, 0 };
    // A hook may have destroyed the window; then nothing is delivered.
    DeliverToWindow(handle, message);
    return message.Result;
}

namespace {

TMsg QueuedMessage(HWND handle, Cardinal msg, WPARAM wParam, LPARAM lParam)
{
    TPoint cursor;
    GetCursorPos(cursor);
    return { handle, msg, wParam, lParam, GetTickCount(), cursor };
}

} // namespace

bool PostMessage(HWND handle, Cardinal msg, WPARAM wParam, LPARAM lParam)
{
    if (handle != 0 && !IsWindow(handle)) return false;
    Queue().Messages.push_back(QueuedMessage(handle, msg, wParam, lParam));
    return true;
}

bool PostMessageFirst(HWND handle, Cardinal msg, WPARAM wParam, LPARAM lParam)
{
    if (handle != 0 && !IsWindow(handle)) return false;
    Queue().Messages.push_front(QueuedMessage(handle, msg, wParam, lParam));
    return true;
}

void PostQuitMessage(Integer exitCode) { Queue().QuitCode = exitCode; }

namespace {

// WM_PAINT comes when nothing else is waiting, made up for a window that needs it.
std::optional<TMsg> TakePaint(HWND handle, Cardinal first, Cardinal last, bool remove)
{
    TMsg probe;
    probe.message = WM_PAINT;
    if (!Matches(probe, 0, first, last)) return std::nullopt;
    const HWND window = NextWindowToPaint(handle, remove);
    if (window == 0) return std::nullopt;
    if (remove) NoteWindowPainted(window);
    return QueuedMessage(window, WM_PAINT, 0, 0);
}

} // namespace

bool PeekMessage(TMsg& msg, HWND handle, Cardinal first, Cardinal last, Cardinal removeFlags)
{
    const bool remove = (removeFlags & PM_REMOVE) != 0;
    for (;;) {
        std::optional<TMsg> taken = TakeMatching(handle, first, last, remove);
        if (!taken) taken = TakeQuit(handle, first, last, remove);
        if (!taken) taken = TakePaint(handle, first, last, remove);
        if (!taken) return false;
        // The hooks run after the message left the queue, so they may post, send
        // and destroy windows freely.
        if (HookDiscards(*taken, remove)) continue;
        msg = *taken;
        return true;
    }
}

LRESULT DispatchMessage(const TMsg& msg)
{
    if (msg.hwnd == 0) return 0;
    TMessage message { msg.message, msg.wParam, msg.lParam, 0 };
    DeliverToWindow(msg.hwnd, message);
    return message.Result;
}

void PumpMessages()
{
    // A copy: the pump may install another one while it runs.
    const TMessagePump pump = Queue().Pump;
    if (pump)
        pump();
    else
        DefaultPump();
}

TMessagePump SetMessagePump(TMessagePump pump)
{
    TMessagePump previous = std::move(Queue().Pump);
    Queue().Pump = std::move(pump);
    return previous;
}
