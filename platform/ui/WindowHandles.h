#pragma once

#include "platform/ui/Messages.h"

#include <functional>
#include <vector>

class TWinControl;

// A window procedure bound to its object.
using TWndMethod = std::function<void(TMessage& message)>;

// The table of live windows. Handles count up from 1 and are never given out
// twice, so a handle kept after its window went finds nothing instead of a
// stranger.

// The control whose window Handle is; nullptr for an unknown handle, a window
// that was destroyed, and a utility window.
TWinControl* FindControl(HWND handle);
bool IsWindow(HWND handle);
// The controls of the windows without a parent window, oldest window first.
std::vector<TWinControl*> TopLevelWindowControls();

// A window without a control that hands its messages to Method (timers use one).
HWND AllocateHWnd(TWndMethod method);
void DeallocateHWnd(HWND handle);

// Hands Message to the window's procedure; False when there is no such window.
// The procedure may destroy its own window: nothing of the window is used after
// it returns.
bool DeliverToWindow(HWND handle, TMessage& message);

// For TWinControl: registers and unregisters a control's window.
HWND AllocateWindowHandle(TWinControl* control);
void ReleaseWindowHandle(HWND handle);
