/*
 * Keeps a client and a frame surface for each window handle in one process-wide map. Each surface
 * is sized to the window's part that lies within the virtual desktop and within every ancestor's
 * client area. ClientSurface and FrameSurface work out that clipped area and pass it to
 * SurfaceOfArea, then invalidate whatever the rebuilt surface could not carry over.
 * FitWindowSurfaces re-runs them only for surfaces already made. DiscardWindowSurfaces drops a
 * handle's entry, and WindowSurfaceBytes sums four bytes per pixel over all entries.
 */
#include "platform/ui/WindowSurface.h"

#include "platform/graphics/Surface.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/Controls.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/SurfaceCopy.h"

#include <map>
#include <memory>
#include <vector>

namespace {

// Either pointer stays null until its function is first called for the handle.
struct TWindowSurfaces {
    std::unique_ptr<TSurface> Client;
    std::unique_ptr<TSurface> Frame;
};

std::map<HWND, TWindowSurfaces>& Surfaces()
{
    // The function-local static builds the map on first use, whatever the order of static
    // initialisation.
    static std::map<HWND, TWindowSurfaces> surfaces;
    return surfaces;
}

TRect DesktopRect()
{
    // Bounds takes left, top, width and height, so this is the whole virtual screen.
    return Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
        GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
}

TRect ClientOnScreen(const TWinControl& control)
{
    const TPoint origin = control.ClientOrigin();
    return Bounds(origin.X, origin.Y, control.ClientWidth(), control.ClientHeight());
}

// Where a window can show anything, in screen pixels: the desktop, within the
// client areas of the windows it lies in.
TRect SeenArea(const TWinControl& control)
{
    TRect seen = DesktopRect();
    // A top-level window has no parent, so only the desktop clips it.
    for (const TWinControl* above = control.GetParent(); above; above = above->GetParent())
        IntersectRect(seen, seen, ClientOnScreen(*above));
    return seen;
}

// Rect's part within Seen, moved by -Origin; empty when nothing of it is seen.
TRect SeenPart(const TRect& rect, const TRect& seen, TPoint origin)
{
    TRect part;
    // Example: rect (100,100,300,300), seen (0,0,200,200) and origin (100,100) give the part
    // (100,100,200,200), moved to (0,0,100,100).
    if (!IntersectRect(part, rect, seen)) return Rect(0, 0, 0, 0);
    return OffsetRect(part, -origin.X, -origin.Y);
}

// The bounding rectangle of what of Area lies outside Kept.
TRect Uncovered(const TRect& area, const TRect& kept)
{
    TRect common;
    if (!IntersectRect(common, area, kept)) return area;
    TRect uncovered;
    // The left and right strips span the area's full height, and the top and bottom strips its
    // full width; a strip whose edge the kept part touches is empty and skipped. Example: area
    // (0,0,100,100) with kept (0,0,60,100) leaves only (60,0,100,100).
    const TRect strips[] {
        { area.Left, area.Top, common.Left, area.Bottom }, { common.Right, area.Top, area.Right, area.Bottom },
        { area.Left, area.Top, area.Right, common.Top }, { area.Left, common.Bottom, area.Right, area.Bottom },
    };
    for (const TRect& strip : strips)
        if (!strip.IsEmpty()) UnionRect(uncovered, uncovered, strip);
    return uncovered;
}

// A surface for Area (window or client coordinates); what the one before held
// of it is kept, and the rest is what the window must paint anew.
TSurface& SurfaceOfArea(std::unique_ptr<TSurface>& surface, const TRect& area, TRect& exposed)
{
    exposed = {};
    // An unchanged area keeps the surface and leaves exposed empty, so the caller invalidates
    // nothing.
    if (surface && surface->Area() == area) return *surface;
    auto fresh = std::make_unique<TSurface>(area, clBtnFace);
    if (surface) {
        CopySurfaceRect(*surface, surface->Area(), *fresh, surface->Origin());
        // This is only a bounding box, so some carried-over pixels may be painted again.
        exposed = Uncovered(area, surface->Area());
    } else {
        exposed = area;
    }
    surface = std::move(fresh);
    return *surface;
}

} // namespace

TSurface* ClientSurface(HWND handle)
{
    const TWinControl* control = FindControl(handle);
    if (!control) return nullptr;
    // The client rectangle on screen is clipped to what is seen and moved by the client origin,
    // which gives client coordinates.
    const TRect area = SeenPart(ClientOnScreen(*control), SeenArea(*control), control->ClientOrigin());
    TRect exposed;
    TSurface& surface = SurfaceOfArea(Surfaces()[handle].Client, area, exposed);
    if (!exposed.IsEmpty()) InvalidateRect(handle, &exposed, true);
    return &surface;
}

TSurface* FrameSurface(HWND handle)
{
    const TWinControl* control = FindControl(handle);
    if (!control) return nullptr;
    const TFrameInsets frame = WindowFrame(*control);
    if (frame.IsEmpty()) return nullptr;
    const TPoint client = control->ClientOrigin();
    // The window's top-left is the client origin less the frame's left and top insets. Example:
    // client at (108,131) with insets 8 and 31 gives (100,100).
    const TPoint origin { client.X - frame.Left, client.Y - frame.Top };
    const TRect window = Bounds(origin.X, origin.Y, control->GetWidth(), control->GetHeight());
    TRect exposed;
    TSurface& surface = SurfaceOfArea(Surfaces()[handle].Frame, SeenPart(window, SeenArea(*control), origin), exposed);
    // The frame is invalidated whole, not only its exposed part.
    if (!exposed.IsEmpty()) InvalidateFrame(handle);
    return &surface;
}

void FitWindowSurfaces()
{
    std::vector<HWND> handles;
    // The handles are gathered first so the refitting calls, which reach back into the map, do not
    // run inside the map's own loop.
    for (const auto& [handle, surfaces] : Surfaces()) handles.push_back(handle);
    for (HWND handle : handles) {
        // A handle whose control is gone keeps its entry until DiscardWindowSurfaces.
        if (!FindControl(handle)) continue;
        const TWindowSurfaces& surfaces = Surfaces()[handle];
        if (surfaces.Client) ClientSurface(handle);
        if (surfaces.Frame) FrameSurface(handle);
    }
}

std::size_t WindowSurfaceBytes()
{
    const auto bytes = [](const std::unique_ptr<TSurface>& surface) {
        // Widening to size_t before multiplying keeps a large surface's byte count out of int
        // arithmetic.
        return surface ? static_cast<std::size_t>(surface->Width()) * static_cast<std::size_t>(surface->Height()) * 4 : 0;
    };
    std::size_t total = 0;
    for (const auto& [handle, surfaces] : Surfaces()) total += bytes(surfaces.Client) + bytes(surfaces.Frame);
    return total;
}

void DiscardWindowSurfaces(HWND handle) { Surfaces().erase(handle); }
