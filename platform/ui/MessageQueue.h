#pragma once

#include "platform/ui/Messages.h"

#include <functional>

// The thread's message queue and the two ways to reach a window.

// Calls the window's procedure at once and answers its Result; 0 for a handle
// that names no window. WH_CALLWNDPROC hooks see the call first.
LRESULT SendMessage(HWND handle, Cardinal msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Queues the message; False for a handle that names no window. Handle 0 queues a
// message for the thread, which no window receives.
bool PostMessage(HWND handle, Cardinal msg, WPARAM wParam = 0, LPARAM lParam = 0);
// Asks the message loop to end: PeekMessage answers WM_QUIT once the queue holds
// nothing else that the call asks for.
void PostQuitMessage(Integer exitCode);
// Queues the message ahead of all others, as the character that TranslateMessage
// makes of a key comes before any input that followed the key.
bool PostMessageFirst(HWND handle, Cardinal msg, WPARAM wParam = 0, LPARAM lParam = 0);

// The oldest message for Handle (0: any window and the thread) whose number lies
// in First..Last (both 0: any number); when none is queued, the quit request, and
// then a WM_PAINT for a window with an update region (Painting.h). PM_REMOVE takes it off the queue; the
// keyboard and mouse hooks see key and mouse messages on the way and may discard
// them. Messages for windows destroyed since they were posted are dropped.
bool PeekMessage(TMsg& msg, HWND handle, Cardinal first, Cardinal last, Cardinal removeFlags);
// Hands a queued message to its window; thread messages go nowhere.
LRESULT DispatchMessage(const TMsg& msg);

// Dispatches queued messages until none is left. WM_QUIT stays for the message
// loop that owns it. The application installs its own loop (SetMessagePump) so
// that code driving the queue from outside, such as the test clock, goes through
// the application's message handling.
void PumpMessages();
using TMessagePump = std::function<void()>;
// Returns the pump that was installed before; an empty pump restores the default.
TMessagePump SetMessagePump(TMessagePump pump);
