#include "platform/ui/Focus.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowHandles.h"

namespace {

struct TFocusState {
    HWND Focus { 0 };
    HWND Capture { 0 };
};

TFocusState& State()
{
    static TFocusState state;
    return state;
}

// A handle kept after its window went names nothing.
HWND Live(HWND& handle)
{
    if (handle != 0 && !IsWindow(handle)) handle = 0;
    return handle;
}

} // namespace

HWND GetFocus() { return Live(State().Focus); }

HWND SetFocus(HWND handle)
{
    const HWND previous = GetFocus();
    if (handle != 0 && !IsWindow(handle)) return 0;
    if (handle == previous) return previous;
    // Set first, so the handlers of both messages see where the focus is now.
    State().Focus = handle;
    if (previous != 0) SendMessage(previous, WM_KILLFOCUS, static_cast<WPARAM>(handle));
    if (handle != 0 && GetFocus() == handle) SendMessage(handle, WM_SETFOCUS, static_cast<WPARAM>(previous));
    return previous;
}

HWND GetCapture() { return Live(State().Capture); }

HWND SetCapture(HWND handle)
{
    const HWND previous = GetCapture();
    if (handle == 0 || IsWindow(handle)) State().Capture = handle;
    return previous;
}

bool ReleaseCapture()
{
    State().Capture = 0;
    return true;
}
