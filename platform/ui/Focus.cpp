#include "platform/ui/Focus.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowHandles.h"

namespace {

struct TFocusState {
    HWND Focus { 0 };
    HWND Capture { 0 };
};

TFocusState& FocusState()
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

HWND GetFocus() { return Live(FocusState().Focus); }

HWND SetFocus(HWND handle)
{
    const HWND previous = GetFocus();
    if (handle != 0 && !IsWindow(handle)) return 0;
    if (handle == previous) return previous;
    // Set first, so the handlers of both messages see where the focus is now.
    FocusState().Focus = handle;
    if (previous != 0) SendMessage(previous, WM_KILLFOCUS, static_cast<WPARAM>(handle));
    if (handle != 0 && GetFocus() == handle) SendMessage(handle, WM_SETFOCUS, static_cast<WPARAM>(previous));
    return previous;
}

HWND GetCapture() { return Live(FocusState().Capture); }

namespace {


// Set first, so the loser's handler sees who has the capture now.
void MoveCapture(HWND handle)
{
    const HWND previous = GetCapture();
    FocusState().Capture = handle;
    if (previous != 0 && previous != handle) SendMessage(previous, WM_CAPTURECHANGED, 0, static_cast<LPARAM>(handle));
}

} // namespace

HWND SetCapture(HWND handle)
{
    const HWND previous = GetCapture();
    if (handle == 0 || IsWindow(handle)) MoveCapture(handle);
    return previous;
}

bool ReleaseCapture()
{
    MoveCapture(0);
    return true;
}
