#include "platform/ui/CaptionButtons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ContextMenu.h"
#include "platform/ui/Focus.h"
#include "platform/ui/ControlScreen.h"
#include "platform/ui/HelpRequest.h"
#include "platform/ui/Painting.h"

bool IsWindowVisible(HWND handle)
{
    const TControl* control = FindControl(handle);
    if (!control) return false;
    for (; control; control = control->GetParent())
        if (!control->GetVisible()) return false;
    return true;
}

bool IsWindowEnabled(HWND handle)
{
    const TControl* control = FindControl(handle);
    return control && control->GetEnabled();
}

Integer GetWindowLongW(HWND handle, Integer index)
{
    const TWinControl* control = FindControl(handle);
    if (!control) return 0;
    const TCreateParams& params = control->WindowParams();
    if (index == GWL_EXSTYLE) return static_cast<Integer>(params.ExStyle);
    if (index != GWL_STYLE) return 0;
    Cardinal style = params.Style & ~(WS_VISIBLE | WS_DISABLED);
    if (control->GetVisible()) style |= WS_VISIBLE;
    if (!control->GetEnabled()) style |= WS_DISABLED;
    return static_cast<Integer>(style);
}

Integer SetWindowLongW(HWND handle, Integer index, Integer value)
{
    TWinControl* control = FindControl(handle);
    if (!control || (index != GWL_STYLE && index != GWL_EXSTYLE)) return 0;
    const Integer previous = GetWindowLongW(handle, index);
    TCreateParams& params = control->FWindowParams;
    if (index == GWL_EXSTYLE) {
        params.ExStyle = static_cast<Cardinal>(value);
    } else {
        constexpr Cardinal kKept = WS_VISIBLE | WS_DISABLED;
        params.Style = (static_cast<Cardinal>(value) & ~kKept) | (params.Style & kKept);
    }
    return previous;
}

bool GetWindowRect(HWND handle, TRect& rect)
{
    const TControl* control = FindControl(handle);
    if (!control) {
        rect = {};
        return false;
    }
    rect = ControlScreenBounds(*control);
    return true;
}

LRESULT DefWindowProcW(HWND handle, Cardinal msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_HELP) return PassHelpToParent(handle, wParam, lParam);
    // Whatever the window was in the middle of ends, and with it its hold on the mouse.
    if (msg == WM_CANCELMODE) {
        if (GetCapture() == handle) ReleaseCapture();
        return 0;
    }
    if (LRESULT result = 0; DefaultCaptionButtonMessage(handle, msg, wParam, result)) return result;
    if (LRESULT result = 0; DefaultContextMenuMessage(handle, msg, wParam, lParam, result)) return result;
    if (LRESULT result = 0; DefaultPaintMessage(handle, msg, wParam, lParam, result)) return result;
    return 0;
}
