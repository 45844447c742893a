/*
 * Keeps each window's pending paint work and turns it into paint messages. Invalidation grows one
 * update rectangle per window in a state map, with flags for a pending erase and a pending frame
 * paint. The Waiting set lists windows whose region has not yet been handed out as WM_PAINT, and
 * NextWindowToPaint serves the message loop from it, parents first. BeginPaint takes the region
 * over, clears the state and hands out a clipped canvas, which OpenPaints holds until EndPaint;
 * GetWindowDC and GetDC canvases are held until ReleaseDC. WindowDestroyed drops a window's state
 * and detaches its open canvases.
 */
#include "platform/ui/Painting.h"

#include "platform/graphics/Canvas.h"
#include "platform/graphics/Surface.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DisplayBackend.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/WindowSurface.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace {

struct TPaintState {
    // One rectangle, the union of every invalidated area, not an exact region.
    TRect Update;
    // An invalidation asked for WM_ERASEBKGND before the next paint.
    bool Erase { false };
    // WM_NCPAINT is pending.
    bool Frame { false };
    // The loop handed out a WM_PAINT for the current region.
    bool Announced { false };
    // WM_SETREDRAW 0: the window gathers invalidations but is not painted.
    bool RedrawOff { false };
};

std::map<HWND, TPaintState>& States()
{
    static std::map<HWND, TPaintState> states;
    return states;
}

// The windows with a region that no WM_PAINT was handed out for yet, so that the
// loop's look for a paint does not walk every window that ever painted.
std::set<HWND>& Waiting()
{
    static std::set<HWND> waiting;
    return waiting;
}

// Must follow every change to Update or Announced, or the loop may miss the window or keep finding
// it.
void NoteWaiting(HWND handle, const TPaintState& state)
{
    if (!state.Update.IsEmpty() && !state.Announced)
        Waiting().insert(handle);
    else
        Waiting().erase(handle);
}

TPaintState* FindState(HWND handle)
{
    auto found = States().find(handle);
    // The pointer survives insertions into the map but not erasing of the entry.
    return found == States().end() ? nullptr : &found->second;
}

// The canvases of paints between BeginPaint and EndPaint. They outlive a window
// destroyed in the middle, so the painter's pointer stays valid.
std::map<HWND, std::unique_ptr<TCanvas>>& OpenPaints()
{
    static std::map<HWND, std::unique_ptr<TCanvas>> paints;
    return paints;
}

// A pending frame counts as work even when the update rectangle is empty.
bool HasWork(const TPaintState& state) { return !state.Update.IsEmpty() || state.Frame; }

// Redraw off or a hidden window keeps the work pending rather than dropping it.
bool CanPaintNow(HWND handle, const TPaintState& state) { return !state.RedrawOff && IsWindowVisible(handle); }

bool WantsPaintMessage(HWND handle, const TPaintState& state)
{
    return !state.Update.IsEmpty() && !state.Announced && CanPaintNow(handle, state);
}

Integer Depth(const TControl& control)
{
    Integer depth = 0;
    // Counts the parents, so that sorting by depth paints parents before their children.
    for (const TControl* c = control.GetParent(); c; c = c->GetParent()) ++depth;
    return depth;
}

void PaintFrameNow(HWND handle)
{
    // The flag is cleared before sending, so a frame request made during WM_NCPAINT stays pending.
    if (TPaintState* state = FindState(handle)) state->Frame = false;
    SendMessage(handle, WM_NCPAINT, 1, 0);
}

void EraseBackground(HWND handle, WPARAM dc)
{
    const TWinControl* control = FindControl(handle);
    if (!control || dc == 0) return;
    // wParam is the paint's canvas, as BeginPaint sends it. The fill covers the canvas's clip,
    // which BeginPaint set to the update rectangle.
    TCanvas& canvas = *reinterpret_cast<TCanvas*>(dc);
    canvas.Brush().SetColor(control->GetColor());
    canvas.Brush().SetStyle(bsSolid);
    canvas.FillRect(canvas.GetClipRect());
}

void PaintFrameOf(HWND handle)
{
    const TWinControl* control = FindControl(handle);
    TCanvas* dc = control ? GetWindowDC(handle) : nullptr;
    if (!dc) return;
    PaintFrame(*control, *dc);
    ReleaseDC(handle, dc);
}

// Window records the owner so that WindowDestroyed can detach that window's canvases.
struct TWindowDC {
    HWND Window { 0 };
    std::unique_ptr<TCanvas> Canvas;
};

// The canvases GetWindowDC handed out and ReleaseDC has not taken back.
std::vector<TWindowDC>& WindowDCs()
{
    static std::vector<TWindowDC> dcs;
    return dcs;
}

} // namespace

bool InvalidateRect(HWND handle, const TRect* rect, bool erase)
{
    const TWinControl* control = FindControl(handle);
    if (!control) return false;
    // A null rect invalidates the whole client area. Any other rect is cut to the client area, so
    // a rect wholly outside it adds nothing yet still returns true.
    TRect area = control->GetClientRect();
    if (rect) IntersectRect(area, *rect, area);
    // The state entry is created even when nothing is added.
    TPaintState& state = States()[handle];
    if (area.IsEmpty()) return true;
    UnionRect(state.Update, state.Update, area);
    state.Erase = state.Erase || erase;
    // A grown region needs a new WM_PAINT, even if one was already handed out for the old region.
    state.Announced = false;
    NoteWaiting(handle, state);
    return true;
}

bool ValidateRect(HWND handle, const TRect* rect)
{
    if (!FindControl(handle)) return false;
    TPaintState* state = FindState(handle);
    if (!state) return true;
    TRect covered;
    // Because the region is one rectangle, it is cleared only when rect covers all of it; a
    // partial cover leaves it whole. With Update 0,0,100,50, rect 0,0,100,100 clears it, but rect
    // 0,0,50,50 does not.
    if (rect) UnionRect(covered, *rect, state->Update);
    if (!rect || covered == *rect) {
        state->Update = {};
        state->Erase = false;
    }
    NoteWaiting(handle, *state);
    return true;
}

bool GetUpdateRect(HWND handle, TRect& rect)
{
    const TPaintState* state = FindState(handle);
    rect = state && FindControl(handle) ? state->Update : TRect {};
    return !rect.IsEmpty();
}

bool UpdateWindow(HWND handle)
{
    if (!FindControl(handle)) return false;
    const TPaintState* state = FindState(handle);
    // Sends WM_PAINT at once instead of queueing it. It sends nothing for an empty region, redraw
    // off or a hidden window, and still answers true.
    if (state && !state->Update.IsEmpty() && CanPaintNow(handle, *state)) SendMessage(handle, WM_PAINT);
    return true;
}

TCanvas* BeginPaint(HWND handle, PAINTSTRUCT& paint)
{
    paint = {};
    // A second BeginPaint fails while the window's earlier paint is still open.
    if (!FindControl(handle) || OpenPaints().contains(handle)) return nullptr;
    // A pending frame is painted before the client area.
    if (const TPaintState* state = FindState(handle); state && state->Frame) PaintFrameNow(handle);
    // The frame's painter may have destroyed the window.
    if (!FindControl(handle)) return nullptr;
    // Fitting the surface may add a part that came in sight to the update region.
    TSurface* surface = ClientSurface(handle);
    // Read after ClientSurface, so whatever the fit added joins this paint.
    TPaintState& state = States()[handle];
    paint.rcPaint = state.Update;
    const bool erase = state.Erase;
    // The whole state is reset, so an invalidation during the paint starts a new region.
    state = TPaintState {};
    NoteWaiting(handle, state);
    auto& canvas = OpenPaints()[handle];
    canvas = std::make_unique<TCanvas>(surface);
    // Drawing is clipped to the update rectangle; an empty rectangle clips everything.
    canvas->IntersectClipRect(paint.rcPaint);
    paint.hdc = canvas.get();
    // fErase comes out true when the erase handler answers 0.
    if (erase) paint.fErase = SendMessage(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint.hdc)) == 0;
    return paint.hdc;
}

// True only when the window had an open paint; its canvas is destroyed here.
bool EndPaint(HWND handle, const PAINTSTRUCT&) { return OpenPaints().erase(handle) > 0; }

TCanvas* GetWindowDC(HWND handle)
{
    TSurface* surface = FrameSurface(handle);
    // Without a frame the client area is the whole window.
    if (!surface) surface = ClientSurface(handle);
    if (!surface) return nullptr;
    NoteWindowPainted(handle);
    // The canvas stays in WindowDCs until ReleaseDC hands the same pointer back.
    auto& dc = WindowDCs().emplace_back(TWindowDC { handle, std::make_unique<TCanvas>(surface) });
    return dc.Canvas.get();
}

TCanvas* GetDC(HWND handle)
{
    if (!FindControl(handle)) return nullptr;
    // Unlike GetWindowDC, this canvas covers only the client surface.
    auto& dc = WindowDCs().emplace_back(TWindowDC { handle, std::make_unique<TCanvas>(ClientSurface(handle)) });
    return dc.Canvas.get();
}

bool ReleaseDC(HWND, TCanvas* dc)
{
    // Matched by canvas pointer alone; the handle plays no part.
    return std::erase_if(WindowDCs(), [dc](const TWindowDC& open) { return open.Canvas.get() == dc; }) > 0;
}

bool RedrawWindow(HWND handle, const TRect* update, Cardinal flags)
{
    if (!FindControl(handle)) return false;
    // RDW_NOERASE wins over RDW_ERASE for this invalidation.
    if ((flags & RDW_INVALIDATE) != 0) InvalidateRect(handle, update, (flags & RDW_ERASE) != 0 && (flags & RDW_NOERASE) == 0);
    // RDW_NOERASE also drops an erase that an earlier invalidation left pending.
    if ((flags & RDW_NOERASE) != 0)
        if (auto found = States().find(handle); found != States().end()) found->second.Erase = false;
    // The frame is marked only when RDW_INVALIDATE and RDW_FRAME come together.
    if ((flags & (RDW_INVALIDATE | RDW_FRAME)) == (RDW_INVALIDATE | RDW_FRAME)) States()[handle].Frame = true;
    if ((flags & RDW_UPDATENOW) == 0) return true;
    // With RDW_UPDATENOW, a pending frame of a visible window is painted before the client area.
    if (const TPaintState* state = FindState(handle); state && state->Frame && IsWindowVisible(handle)) PaintFrameNow(handle);
    return UpdateWindow(handle);
}

void InvalidateWindow(HWND handle)
{
    if (!InvalidateRect(handle, nullptr, true)) return;
    InvalidateFrame(handle);
}

void InvalidateFrame(HWND handle)
{
    const TWinControl* control = FindControl(handle);
    // A window without a non-client area has no frame to paint, so no frame work is recorded for
    // it.
    if (control && !WindowFrame(*control).IsEmpty()) States()[handle].Frame = true;
}

HWND NextWindowToPaint(HWND filter, bool remove)
{
    auto& waiting = Waiting();
    HWND chosen = 0;
    // Entries whose window is gone or has no state are pruned on the way, from the state map as
    // well. The set is ordered by handle, so the lowest waiting handle that passes the filter is
    // found first.
    for (auto it = waiting.begin(); it != waiting.end();) {
        const TPaintState* state = IsWindow(*it) ? FindState(*it) : nullptr;
        if (!state) {
            States().erase(*it);
            it = waiting.erase(it);
            continue;
        }
        if ((filter == 0 || *it == filter) && WantsPaintMessage(*it, *state)) {
            chosen = *it;
            break;
        }
        ++it;
    }
    if (chosen == 0) return 0;
    // A parent waiting for its own paint goes first.
    for (TWinControl* above = FindControl(chosen)->GetParent(); filter == 0 && above; above = above->GetParent()) {
        if (!above->HandleAllocated()) break;
        const HWND parent = above->GetHandle();
        if (const TPaintState* state = FindState(parent); state && WantsPaintMessage(parent, *state)) chosen = parent;
    }
    // Removing marks the window as announced, so it is not handed out again until a new
    // invalidation.
    if (remove) {
        TPaintState& state = States()[chosen];
        state.Announced = true;
        NoteWaiting(chosen, state);
    }
    return chosen;
}

void UpdateAllWindows()
{
    // A painter that keeps invalidating must not hold the caller forever.
    constexpr Integer kRounds = 8;
    FitWindowSurfaces();
    for (Integer round = 0; round < kRounds; ++round) {
        // Work is gathered into a list before any painting, because painters can add or erase
        // state entries while the map is being walked.
        std::vector<std::pair<Integer, HWND>> pending;
        for (const auto& [handle, state] : States())
            if (const TWinControl* control = FindControl(handle); control && HasWork(state) && CanPaintNow(handle, state))
                pending.emplace_back(Depth(*control), handle);
        if (pending.empty()) return;
        // The pairs sort by depth, then by handle, so parents paint before their children.
        std::stable_sort(pending.begin(), pending.end());
        for (const auto& [depth, handle] : pending) {
            UpdateWindow(handle);
            // A frame still pending after the client paint is painted too. A round that leaves
            // work behind, such as a painter that invalidates again, leads to another round, up to
            // eight in all.
            if (const TPaintState* state = FindState(handle); state && state->Frame && FindControl(handle))
                PaintFrameNow(handle);
        }
    }
}

std::vector<HWND> PaintedWindows()
{
    std::vector<HWND> handles;
    // Only handles that still name a window, out of those with a state entry.
    for (const auto& entry : States())
        if (IsWindow(entry.first)) handles.push_back(entry.first);
    return handles;
}

void WindowDestroyed(HWND handle)
{
    States().erase(handle);
    Waiting().erase(handle);
    // Open canvases are detached from the window's surfaces but not freed, so a painter's pointer
    // stays valid until EndPaint or ReleaseDC.
    if (auto open = OpenPaints().find(handle); open != OpenPaints().end()) open->second->SetSurface(nullptr);
    for (TWindowDC& dc : WindowDCs())
        if (dc.Window == handle) dc.Canvas->SetSurface(nullptr);
    DiscardWindowSurfaces(handle);
}

// Handles the messages this default procedure paints or measures for; any other message returns
// false with result 0.
bool DefaultPaintMessage(HWND handle, Cardinal msg, WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    result = 0;
    switch (msg) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // Begins and ends with no drawing, so the region is validated and any pending frame and
        // erase are handled.
        BeginPaint(handle, paint);
        EndPaint(handle, paint);
        return true;
    }
    case WM_ERASEBKGND:
        EraseBackground(handle, wParam);
        // 1 reports the background as erased, so BeginPaint's fErase comes out false.
        result = 1;
        return true;
    case WM_NCPAINT:
        PaintFrameOf(handle);
        return true;
    case WM_SETREDRAW:
        // wParam 0 turns redraw off; any other value turns it back on.
        if (FindControl(handle)) States()[handle].RedrawOff = wParam == 0;
        return true;
    case WM_NCCALCSIZE:
        if (const TWinControl* control = FindControl(handle); control && lParam != 0)
            DefaultCalcSize(*control, *reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam));
        return true;
    case WM_NCHITTEST: {
        // A window not made yet has no frame: all of it is client area.
        const TWinControl* control = FindControl(handle);
        result = control ? FrameHitTest(*control, PointFromLParam(lParam)) : HTCLIENT;
        return true;
    }
    default:
        return false;
    }
}

// Points the canvas at dc's surface with dc's clip, replacing any clip it had. The destructor
// clears the clip and detaches the canvas again, so it draws on dc's surface only while the
// binding lives.
TCanvasBinding::TCanvasBinding(TCanvas& canvas, const TCanvas& dc) : FCanvas(canvas)
{
    FCanvas.SetSurface(dc.GetSurface());
    FCanvas.ResetClip();
    FCanvas.IntersectClipRect(dc.GetClipRect());
}

TCanvasBinding::~TCanvasBinding()
{
    FCanvas.ResetClip();
    FCanvas.SetSurface(nullptr);
}
