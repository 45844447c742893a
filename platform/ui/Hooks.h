#pragma once

#include "platform/ui/Messages.h"

#include <functional>

// Thread hooks: procedures that see messages before any window does. The most
// recently installed hook of a kind is called first; each decides whether to
// pass the call on with CallNextHookEx.
using HHOOK = std::intptr_t;
using HOOKPROC = std::function<LRESULT(Integer code, WPARAM wParam, LPARAM lParam)>;

// WH_KEYBOARD: a key message leaves the queue. wParam is the virtual key, lParam
// the key data; a result other than 0 discards the message.
constexpr Integer WH_KEYBOARD = 2;
// WH_CALLWNDPROC: SendMessage is about to call a window procedure. lParam points
// to a CWPSTRUCT for the time of the call; the message that the hook leaves in it
// is the one delivered (WM_NULL reaches no handler). The result is ignored.
constexpr Integer WH_CALLWNDPROC = 4;
// WH_MOUSE: a mouse message leaves the queue. wParam is the message, lParam
// points to a MOUSEHOOKSTRUCT; a result other than 0 discards the message.
constexpr Integer WH_MOUSE = 7;

// The hook codes: the message is being removed, or only looked at (PM_NOREMOVE).
constexpr Integer HC_ACTION = 0;
constexpr Integer HC_NOREMOVE = 3;

struct CWPSTRUCT {
    LPARAM lParam { 0 };
    WPARAM wParam { 0 };
    Cardinal message { 0 };
    HWND hwnd { 0 };
};

struct MOUSEHOOKSTRUCT {
    TPoint pt;                 // screen coordinates
    HWND hwnd { 0 };           // the window the message is for
    Cardinal wHitTestCode { 0 };
    std::uintptr_t dwExtraInfo { 0 };
};

// The id of the one thread that runs the window system.
Cardinal GetCurrentThreadId();

// Installs a hook for the calling thread: Module must be 0 and ThreadId the
// current thread's (or 0). Answers 0 for an unknown kind or an empty procedure.
HHOOK SetWindowsHookExW(Integer idHook, HOOKPROC proc, std::intptr_t module, Cardinal threadId);
// Calls the hook after Hook in its chain; 0 when there is none. A hook may remove
// itself, or others, while it runs.
LRESULT CallNextHookEx(HHOOK hook, Integer code, WPARAM wParam, LPARAM lParam);
// False for a hook that is not installed.
bool UnhookWindowsHookEx(HHOOK hook);

// For the queue and SendMessage: runs the chain of one kind from its newest hook;
// 0 when none is installed.
LRESULT CallHookChain(Integer idHook, Integer code, WPARAM wParam, LPARAM lParam);
bool HookInstalled(Integer idHook);
