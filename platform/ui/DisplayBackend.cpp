#include "platform/ui/DisplayBackend.h"

#include "platform/graphics/Surface.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Painting.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScreenImage.h"
#include "platform/ui/Timers.h"
#include "platform/ui/WindowHandles.h"
#include "platform/ui/WindowStacking.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// Shows nothing and never delivers input.
class THeadlessBackend : public TDisplayBackend {
public:
    bool Interactive() const override { return false; }
    void WindowShown(const TDisplayWindow&) override {}
    void WindowHidden(HWND) override {}
    void WindowMoved(HWND, const TRect&) override {}
    void WindowRetitled(HWND, const String&) override {}
    void Present(HWND, const TSurface&, const TRect&) override {}
    void WaitForEvents(Cardinal) override {}
};

using TClock = std::chrono::steady_clock;

struct TDisplayState {
    // Null while headless: then the window system does no display work at all.
    std::unique_ptr<TDisplayBackend> Backend;
    // The top-level windows as the backend was last told of them.
    std::map<HWND, TDisplayWindow> Shown;
    std::set<HWND> Painted;
    // Their z-order as the backend was last told of it, bottom first.
    std::vector<HWND> Stacking;
    // The active window as the backend was last told of it.
    HWND Active { 0 };
    std::optional<TClock::time_point> ClockFollowed;
};

TDisplayState& DisplayState()
{
    static TDisplayState state;
    return state;
}

// How long one idle step waits for input: short enough for timers to keep their beat.
constexpr Cardinal kIdleWaitMs = USER_TIMER_MINIMUM;

TWinControl* TopLevelOf(HWND handle)
{
    TWinControl* window = FindControl(handle);
    while (window && window->GetParent()) window = window->GetParent();
    return window;
}

TDisplayWindow DisplayWindowOf(HWND handle, const TWinControl& window)
{
    TDisplayWindow shown;
    shown.Handle = handle;
    GetWindowRect(shown.Handle, shown.Bounds);
    shown.Caption = window.GetCaption();
    shown.Popup = !As<TCustomForm>(&window);
    shown.Topmost = (window.WindowParams().ExStyle & WS_EX_TOPMOST) != 0;
    return shown;
}

std::map<HWND, TDisplayWindow> VisibleTopLevelWindows()
{
    std::map<HWND, TDisplayWindow> windows;
    for (HWND handle : PaintedWindows())
        if (const TWinControl* window = FindControl(handle); window && !window->GetParent() && IsWindowVisible(handle) && !IsIconic(handle))
            windows.emplace(handle, DisplayWindowOf(handle, *window));
    return windows;
}

// Tells the backend how one window changed; True when its pixels need presenting.
bool TellChanges(TDisplayBackend& backend, const TDisplayWindow* before, const TDisplayWindow& now)
{
    if (!before) {
        backend.WindowShown(now);
        return true;
    }
    bool resized = false;
    if (before->Bounds != now.Bounds) {
        backend.WindowMoved(now.Handle, now.Bounds);
        resized = before->Bounds.Width() != now.Bounds.Width() || before->Bounds.Height() != now.Bounds.Height();
    }
    // The caption bar is ours: a new title changes the pixels too.
    const bool retitled = before->Caption != now.Caption;
    if (retitled) backend.WindowRetitled(now.Handle, now.Caption);
    return resized || retitled;
}

void PresentWindows(TDisplayBackend& backend, const std::vector<HWND>& handles, const std::map<HWND, TDisplayWindow>& shown)
{
    if (handles.empty()) return;
    const std::unique_ptr<TSurface> screen = ComposeScreen();
    const TPoint desktop { GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN) };
    for (HWND handle : handles)
        backend.Present(handle, *screen, OffsetRect(shown.at(handle).Bounds, -desktop.X, -desktop.Y));
}

void TellStacking(TDisplayBackend& backend, TDisplayState& state)
{
    std::vector<HWND> stacking;
    for (TWinControl* window : TopLevelWindowsBottomUp())
        if (state.Shown.contains(window->GetHandle())) stacking.push_back(window->GetHandle());
    if (stacking == state.Stacking) return;
    state.Stacking = stacking;
    backend.WindowsRestacked(stacking);
}

void TellActivation(TDisplayBackend& backend, TDisplayState& state)
{
    // A window hidden and shown again is activated anew.
    if (!state.Shown.contains(state.Active)) state.Active = 0;
    const HWND active = GetActiveWindow();
    if (active == state.Active || !state.Shown.contains(active)) return;
    state.Active = active;
    backend.WindowActivated(active);
}

void FollowRealTime()
{
    TDisplayState& state = DisplayState();
    const TClock::time_point now = TClock::now();
    if (!state.ClockFollowed) state.ClockFollowed = now;
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - *state.ClockFollowed);
    if (elapsed.count() <= 0) return;
    // The part of a millisecond left over counts towards the next step.
    *state.ClockFollowed += elapsed;
    AdvanceClock(static_cast<Cardinal>(elapsed.count()));
}

} // namespace

TDisplayBackend& DisplayBackend()
{
    static THeadlessBackend headless;
    TDisplayState& state = DisplayState();
    return state.Backend ? *state.Backend : headless;
}

std::unique_ptr<TDisplayBackend> SetDisplayBackend(std::unique_ptr<TDisplayBackend> backend)
{
    TDisplayState& state = DisplayState();
    std::unique_ptr<TDisplayBackend> previous = std::move(state.Backend);
    state.Backend = std::move(backend);
    state.Shown.clear();
    state.Painted.clear();
    state.Stacking.clear();
    state.Active = 0;
    state.ClockFollowed.reset();
    return previous;
}

void NoteWindowPainted(HWND handle)
{
    TDisplayState& state = DisplayState();
    if (state.Backend) state.Painted.insert(handle);
}

void SyncDisplay()
{
    TDisplayState& state = DisplayState();
    if (!state.Backend) return;
    TDisplayBackend& backend = *state.Backend;
    std::map<HWND, TDisplayWindow> now = VisibleTopLevelWindows();
    for (const auto& [handle, window] : state.Shown) {
        if (now.contains(handle)) continue;
        if (IsIconic(handle))
            backend.WindowMinimized(handle);
        else
            backend.WindowHidden(handle);
    }
    std::set<HWND> toPresent;
    for (HWND painted : state.Painted)
        if (TWinControl* top = TopLevelOf(painted); top && top->HandleAllocated()) toPresent.insert(top->GetHandle());
    state.Painted.clear();
    for (const auto& [handle, window] : now) {
        const auto before = state.Shown.find(handle);
        if (TellChanges(backend, before == state.Shown.end() ? nullptr : &before->second, window))
            toPresent.insert(handle);
    }
    std::vector<HWND> presented;
    std::ranges::copy_if(toPresent, std::back_inserter(presented), [&now](HWND handle) { return now.contains(handle); });
    state.Shown = std::move(now);
    TellStacking(backend, state);
    TellActivation(backend, state);
    PresentWindows(backend, presented, state.Shown);
}

bool DisplayIdle()
{
    SyncDisplay();
    TDisplayBackend& backend = DisplayBackend();
    if (!backend.Interactive()) return false;
    backend.WaitForEvents(kIdleWaitMs);
    FollowRealTime();
    return true;
}
