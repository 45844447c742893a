#include "platform/ui/Controls.h"
#include "platform/ui/ContextMenu.h"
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
    if (LRESULT result = 0; DefaultContextMenuMessage(handle, msg, wParam, lParam, result)) return result;
    if (LRESULT result = 0; DefaultPaintMessage(handle, msg, wParam, lParam, result)) return result;
    return 0;
}
