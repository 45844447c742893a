#pragma once

#include "platform/ui/Messages.h"

#include <cstdint>

// Window timers on the window system's own clock. The clock stands still until
// AdvanceClock moves it, so code that waits for a timer never sleeps.

// Milliseconds on the clock since the program started.
Cardinal GetTickCount();

// The platform's shortest timer interval; shorter ones are raised to it.
constexpr Cardinal USER_TIMER_MINIMUM = 10;

// Starts (or restarts, for an Id the window already uses) a timer that posts
// WM_TIMER with wParam Id to the window every Elapse ms. Answers Id, or 0 when
// Handle names no window.
std::uintptr_t SetTimer(HWND handle, std::uintptr_t id, Cardinal elapse);
// False when the window has no such timer.
bool KillTimer(HWND handle, std::uintptr_t id);

// Moves the clock on by Ms. Each timer that falls due on the way fires at its
// own moment, earliest first (timers due together in the order they were set):
// the clock shows that moment, WM_TIMER is posted and the queue is pumped, so the
// handler sees the time it fired at and can stop or restart timers.
void AdvanceClock(Cardinal ms);
