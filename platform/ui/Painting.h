#pragma once

#include "platform/rtl/Geometry.h"
#include "platform/ui/Messages.h"

#include <vector>

class TCanvas;

// Each window keeps an update region, held as the bounding rectangle of what was
// invalidated, in client coordinates. WM_PAINT is never queued: the message loop
// makes one for a visible window with an update region when nothing else waits,
// parents before children. BeginPaint takes the region away, so a paint handler
// that calls it (as DefWindowProc's does) cannot start a loop.

// The device context of a paint is a canvas on the window's client surface,
// clipped to the update rectangle.
struct PAINTSTRUCT {
    TCanvas* hdc { nullptr };
    // The background still needs erasing: it was asked for and WM_ERASEBKGND's
    // handler answered 0.
    bool fErase { false };
    TRect rcPaint;
};

// Adds Rect (nullptr: the whole client area) to the update region; Erase asks for
// WM_ERASEBKGND before the paint. False for a handle that names no control's window.
bool InvalidateRect(HWND handle, const TRect* rect, bool erase);
// Takes Rect (nullptr: everything) away from the update region. A bounding
// rectangle cannot lose a part from its middle, so a rectangle that does not
// cover the whole region leaves it as it is.
bool ValidateRect(HWND handle, const TRect* rect);
// The update region's bounding rectangle; False when it is empty.
bool GetUpdateRect(HWND handle, TRect& rect);
// Sends WM_PAINT at once when the window is visible and has an update region.
bool UpdateWindow(HWND handle);

// Starts a paint: WM_NCPAINT first when the frame needs it, then WM_ERASEBKGND
// (wParam: the canvas) when erasing was asked. nullptr for a handle that names no
// window, or one already being painted.
TCanvas* BeginPaint(HWND handle, PAINTSTRUCT& paint);
bool EndPaint(HWND handle, const PAINTSTRUCT& paint);

// A canvas on the whole window, frame included, in window coordinates: the
// window's frame surface, or its client surface when the client area is the
// whole window. What it draws over the client area lies under the client
// surface. nullptr for a handle that names no window. Every one handed out goes
// back through ReleaseDC; a window destroyed before leaves it drawing nowhere.
TCanvas* GetWindowDC(HWND handle);
// A canvas on the client area, in client coordinates; before the window has a
// surface it draws nothing but measures text. nullptr for a handle that names no
// window. It goes back through ReleaseDC too.
TCanvas* GetDC(HWND handle);
bool ReleaseDC(HWND handle, TCanvas* dc);

// RedrawWindow's flags.
constexpr Cardinal RDW_INVALIDATE = 0x0001;
constexpr Cardinal RDW_ERASE = 0x0004;
constexpr Cardinal RDW_FRAME = 0x0400;
constexpr Cardinal RDW_NOERASE = 0x0020;
constexpr Cardinal RDW_UPDATENOW = 0x0100;
// RDW_INVALIDATE adds Update (nullptr: the whole client area) to the update
// region, erasing with RDW_ERASE; RDW_NOERASE erases nothing, not even what was
// pending; with RDW_FRAME the frame is painted too. RDW_UPDATENOW paints what is
// due at once.
bool RedrawWindow(HWND handle, const TRect* update, Cardinal flags);

// For the window system: the window was made, shown or resized, so all of it,
// the frame included, is painted anew.
void InvalidateWindow(HWND handle);
// The frame (the caption bar's text, say) needs painting at the next paint.
void InvalidateFrame(HWND handle);
// The window that the message loop should send WM_PAINT to now (Filter 0: any),
// or 0. Removing it hands that window's paint out once per invalidation, so a
// loop that peeks without dispatching still ends.
HWND NextWindowToPaint(HWND filter, bool remove);
// Paints every visible window that has an update region or a frame to paint,
// parents before children.
void UpdateAllWindows();
// The windows that have (or had) anything painted, in no particular order.
std::vector<HWND> PaintedWindows();
// The window is gone: its update region and surfaces go with it.
void WindowDestroyed(HWND handle);

// DefWindowProc's handling of WM_PAINT, WM_ERASEBKGND (the window's colour),
// WM_NCCALCSIZE, WM_NCPAINT (on the window's DC), WM_NCHITTEST and
// WM_SETREDRAW (0: the window is not painted, though what is invalidated
// meanwhile is kept and painted once redrawing is on again); False for other
// messages.
bool DefaultPaintMessage(HWND handle, Cardinal msg, WPARAM wParam, LPARAM lParam, LRESULT& result);

// Points a control's own canvas at a paint's device context (its surface and
// clip) for the length of a Paint call.
class TCanvasBinding {
public:
    TCanvasBinding(TCanvas& canvas, const TCanvas& dc);
    ~TCanvasBinding();
    TCanvasBinding(const TCanvasBinding&) = delete;
    TCanvasBinding& operator=(const TCanvasBinding&) = delete;

private:
    TCanvas& FCanvas;
};
