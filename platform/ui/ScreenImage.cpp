#include "platform/ui/ScreenImage.h"

#include "platform/graphics/Surface.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FileUtils.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SurfaceCopy.h"
#include "platform/ui/WindowSurface.h"

#include <algorithm>
#include <cairo.h>
#include <vector>

namespace {

bool IsTopmost(const TWinControl& window) { return (window.WindowParams().ExStyle & WS_EX_TOPMOST) != 0; }

// Bottom to top within a layer: forms in the order they were made with the active
// form last, then other top-level windows in the order their windows were made.
Integer StackingRank(const TWinControl& window)
{
    const auto* form = As<TCustomForm>(&window);
    if (!form || !Screen) return Screen ? Screen->FormCount() + 1 : 0;
    if (form == Screen->ActiveForm()) return Screen->FormCount();
    for (Integer i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i) == form) return i;
    return Screen->FormCount() + 1;
}

std::vector<TWinControl*> TopLevelWindowsBottomUp()
{
    std::vector<HWND> handles = PaintedWindows();
    std::sort(handles.begin(), handles.end());
    std::vector<TWinControl*> windows;
    for (HWND handle : handles)
        if (TWinControl* window = FindControl(handle); window && !window->GetParent() && IsWindowVisible(handle))
            windows.push_back(window);
    std::stable_sort(windows.begin(), windows.end(), [](const TWinControl* a, const TWinControl* b) {
        if (IsTopmost(*a) != IsTopmost(*b)) return !IsTopmost(*a);
        return StackingRank(*a) < StackingRank(*b);
    });
    return windows;
}

// Places Source with its top-left at Origin (desktop pixels), within Clip.
void Place(const TSurface& source, TPoint origin, const TRect& clip, TSurface& desktop)
{
    TRect visible;
    if (!IntersectRect(visible, Bounds(origin.X, origin.Y, source.Width(), source.Height()), clip)) return;
    CopySurfaceRect(source, OffsetRect(visible, -origin.X, -origin.Y), desktop, visible.TopLeft());
}

// Draws a window and its visible child windows; Offset turns screen into desktop pixels.
void ComposeWindow(TWinControl& window, TPoint offset, const TRect& clip, TSurface& desktop)
{
    const HWND handle = window.GetHandle();
    const TPoint client = window.ClientOrigin();
    const TFrameInsets frame = WindowFrame(window);
    if (const TSurface* surface = FrameSurface(handle))
        Place(*surface, { client.X - frame.Left + offset.X, client.Y - frame.Top + offset.Y }, clip, desktop);
    const TPoint clientOnDesktop { client.X + offset.X, client.Y + offset.Y };
    const TSurface* surface = ClientSurface(handle);
    if (surface) Place(*surface, clientOnDesktop, clip, desktop);
    TRect childClip;
    const TRect clientRect = Bounds(clientOnDesktop.X, clientOnDesktop.Y, window.ClientWidth(), window.ClientHeight());
    if (!IntersectRect(childClip, clientRect, clip)) return;
    for (Integer i = 0; i < window.ControlCount(); ++i)
        if (auto* child = As<TWinControl>(window.Controls(i)); child && child->GetVisible() && child->HandleAllocated())
            ComposeWindow(*child, offset, childClip, desktop);
}

} // namespace

std::unique_ptr<TSurface> ComposeScreen()
{
    UpdateAllWindows();
    const TRect desktopRect = Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
    auto desktop = std::make_unique<TSurface>(desktopRect.Width(), desktopRect.Height(), clBackground);
    const TPoint offset { -desktopRect.Left, -desktopRect.Top };
    const TRect clip = Rect(0, 0, desktop->Width(), desktop->Height());
    for (TWinControl* window : TopLevelWindowsBottomUp()) ComposeWindow(*window, offset, clip, *desktop);
    return desktop;
}

void WriteScreenPng(const String& fileName)
{
    const std::unique_ptr<TSurface> screen = ComposeScreen();
    const std::string path = NativeFileName(fileName);
    cairo_surface_flush(screen->Handle());
    if (cairo_surface_write_to_png(screen->Handle(), path.c_str()) != CAIRO_STATUS_SUCCESS)
        throw EWriteError(u"Cannot write the PNG file " + fileName);
}
