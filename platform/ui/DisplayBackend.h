#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/ui/Messages.h"

#include <memory>
#include <vector>

class TSurface;

// What a display shows of the window system: its visible top-level windows. The
// window system tells the backend what changed at each idle moment of the message
// loop (SyncDisplay), and the backend hands what a person does back through the
// injection functions of Input.h. Headless (the default) nothing is shown and no
// input comes, so a message loop that finds the queue empty ends.

// A top-level window as the display sees it.
struct TDisplayWindow {
    HWND Handle { 0 };
    // Screen coordinates of the whole window, the frame included.
    TRect Bounds;
    String Caption;
    // A hint or drop-down window: not a form, so no window manager frame and no activation.
    bool Popup { false };
    // In the layer above all other windows (WS_EX_TOPMOST).
    bool Topmost { false };

    friend bool operator==(const TDisplayWindow&, const TDisplayWindow&) = default;
};

class TDisplayBackend {
public:
    virtual ~TDisplayBackend() = default;

    // True while input can still arrive: the message loop then waits for it
    // instead of ending when the queue is empty.
    virtual bool Interactive() const = 0;

    virtual void WindowShown(const TDisplayWindow& window) = 0;
    virtual void WindowHidden(HWND handle) = 0;
    // The window went off the screen minimised (shown again by WindowShown): a
    // display with a window manager may keep it as an icon; the default hides it.
    virtual void WindowMinimized(HWND handle) { WindowHidden(handle); }
    // Moved, resized or both.
    virtual void WindowMoved(HWND handle, const TRect& bounds) = 0;
    virtual void WindowRetitled(HWND handle, const String& caption) = 0;
    // The z-order of the shown windows changed; BottomUp holds them all, lowest first.
    virtual void WindowsRestacked(const std::vector<HWND>& bottomUp) { (void)bottomUp; }
    // The window became the active form (a shown one, after WindowShown): the
    // display gives it the keyboard.
    virtual void WindowActivated(HWND handle) { (void)handle; }
    // The window's pixels changed. Screen is the composed screen (ScreenImage.h);
    // Window is where the window lies on it, in its pixels.
    virtual void Present(HWND handle, const TSurface& screen, const TRect& window) = 0;

    // Waits up to TimeoutMs for input and hands whatever came to the injection functions.
    virtual void WaitForEvents(Cardinal timeoutMs) = 0;
};

// The backend in use; the headless one until another is installed.
TDisplayBackend& DisplayBackend();
// Installs Backend (nullptr: the headless one) and returns the one it replaces.
// The new backend is told of every visible top-level window at the next sync.
std::unique_ptr<TDisplayBackend> SetDisplayBackend(std::unique_ptr<TDisplayBackend> backend);

// The window (or a child of it) is being painted, or the display lost its
// pixels: its top-level window is presented at the next sync.
void NoteWindowPainted(HWND handle);
// Tells the backend which top-level windows were shown, hidden, moved,
// retitled, restacked or activated since the last sync, and presents those that were painted.
void SyncDisplay();
// The message loop's idle step: syncs the display and, when the backend is
// interactive, waits a little for input and moves the window system's clock on
// by the time that really passed, so timers fire. False when nothing can arrive.
bool DisplayIdle();
