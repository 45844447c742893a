/*
 * Lays out, paints and drives a control's scroll bars in the non-client area of its window. On
 * WM_NCCALCSIZE, the layout is worked out in window coordinates and the client area shrinks to
 * what remains. Hit testing then reports the bars, so a press arrives as WM_NCLBUTTONDOWN. Press
 * takes the mouse capture, after which moves and the release arrive as client messages and go to
 * Drag and Release. Each step reaches the control through Scroll as WM_VSCROLL or WM_HSCROLL, with
 * FSending set so that ThumbPosition can return the full position. A non-none FPressed marks a
 * press in progress.
 */
#include "platform/stdctrls/WindowScrollBars.h"

#include "platform/graphics/Canvas.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/Controls.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"

namespace {

// A held press repeats after the first delay, then at the shorter interval.
constexpr Cardinal kFirstRepeatMs = 200;
constexpr Cardinal kRepeatMs = 100;

TRect Moved(const TRect& rect, Integer dx, Integer dy) { return Rect(rect.Left + dx, rect.Top + dy, rect.Right + dx, rect.Bottom + dy); }

} // namespace

TWindowScrollBars::TWindowScrollBars(TWinControl& control, TScrollBarsHost& host) : FControl(control), FHost(host) {}

TWindowScrollBars::~TWindowScrollBars() = default;

// The vertical bar's width serves as the thickness of both bars.
Integer TWindowScrollBars::Size() { return GetSystemMetrics(SM_CXVSCROLL); }

TScrollBarGeometry TWindowScrollBars::Geometry(bool vertical) const
{
    return TScrollBarGeometry(vertical ? FLayout.Vertical : FLayout.Horizontal, vertical, FHost.ScrollBarRange(vertical));
}

TSize TWindowScrollBars::Room() const { return { FArea.Width(), FArea.Height() }; }

void TWindowScrollBars::Dispatch(TMessage& message, const TWndMethod& inherited)
{
    switch (message.Msg) {
    case WM_NCCALCSIZE: return NCCalcSize(message, inherited);
    case WM_NCHITTEST: return NCHitTest(message, inherited);
    case WM_NCPAINT: return NCPaint(message, inherited);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (message.WParam != static_cast<WPARAM>(HTVSCROLL) && message.WParam != static_cast<WPARAM>(HTHSCROLL)) break;
        // The screen point is made relative to the window's corner: a window at (100,50) and a
        // press at (310,60) give (210,10).
        if (TRect window; GetWindowRect(FControl.GetHandle(), window)) {
            const TPoint screen = PointFromLParam(message.LParam);
            Press(message.WParam == static_cast<WPARAM>(HTVSCROLL), { screen.X - window.Left, screen.Y - window.Top });
        }
        // Returning here keeps the inherited non-client handling from also acting on the press.
        return;
    case WM_MOUSEMOVE:
        if (!Tracking()) break;
        Drag(PointFromLParam(message.LParam));
        return;
    case WM_LBUTTONUP:
        if (!Tracking()) break;
        Release();
        return;
    case WM_CAPTURECHANGED:
        // Another window took the mouse: the press ends where it is.
        if (Tracking()) EndTracking();
        break;
    // Refresh runs before the inherited painting, which still takes place.
    case WM_PAINT: Refresh(); break;
    default: break;
    }
    inherited(message);
}

void TWindowScrollBars::NCCalcSize(TMessage& message, const TWndMethod& inherited)
{
    TRect& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam)->rgrc[0];
    // The rectangle's corner is taken before the inherited handling moves it, so the result can be
    // turned into window coordinates. For example, a window at (100,50) with a 2-pixel frame gives
    // a client area starting at (102,52), so FArea starts at (2,2).
    const TPoint origin { client.Left, client.Top };
    inherited(message);
    FArea = Moved(client, -origin.X, -origin.Y);
    // Room() is the whole of FArea, the space before any bar is taken, and the host decides on
    // that basis.
    FLayout = LayOutScrollBars(FArea, FHost.ScrollBarWanted(true, Room()), FHost.ScrollBarWanted(false, Room()), Size());
    client = Moved(FLayout.Client, origin.X, origin.Y);
}

void TWindowScrollBars::NCHitTest(TMessage& message, const TWndMethod& inherited)
{
    inherited(message);
    TRect window;
    if (!GetWindowRect(FControl.GetHandle(), window)) return;
    const TPoint screen = PointFromLParam(message.LParam);
    const TPoint point { screen.X - window.Left, screen.Y - window.Top };
    // The inherited result stands unless the point lies on a bar, which includes the corner
    // between the bars.
    if (FLayout.Vertical.Contains(point)) message.Result = HTVSCROLL;
    else if (FLayout.Horizontal.Contains(point)) message.Result = HTHSCROLL;
}

void TWindowScrollBars::NCPaint(TMessage& message, const TWndMethod& inherited)
{
    inherited(message);
    Paint(nullptr);
}

void TWindowScrollBars::Paint(TCanvas* dc)
{
    if (!FControl.HandleAllocated() || (!Shown(true) && !Shown(false))) return;
    const HWND handle = FControl.GetHandle();
    TCanvas* own = dc ? nullptr : GetWindowDC(handle);
    TCanvas* target = dc ? dc : own;
    if (!target) return;
    for (const bool vertical : { true, false }) {
        if (!Shown(vertical)) continue;
        const TScrollBarGeometry bar = Geometry(vertical);
        // The range drawn is recorded so that Refresh can tell whether it has changed since.
        FPainted[vertical] = bar.Range();
        PaintScrollBar(*target, bar, FPressedVertical == vertical ? FPressed : sbpNone, FControl.GetEnabled());
    }
    if (!FLayout.Corner.IsEmpty()) {
        target->Brush().SetStyle(bsSolid);
        target->Brush().SetColor(clBtnFace);
        target->FillRect(FLayout.Corner);
    }
    if (own) ReleaseDC(handle, own);
}

void TWindowScrollBars::Refresh()
{
    if (!FControl.HandleAllocated()) return;
    // A bar that should appear or disappear changes the client area, so the frame is recalculated
    // rather than just repainted.
    if (FHost.ScrollBarWanted(true, Room()) != Shown(true) || FHost.ScrollBarWanted(false, Room()) != Shown(false)) {
        FControl.FrameChanged();
        return;
    }
    for (const bool vertical : { true, false })
        if (Shown(vertical) && FHost.ScrollBarRange(vertical) != FPainted[vertical]) InvalidateFrame(FControl.GetHandle());
}

// --- The mouse

void TWindowScrollBars::Press(bool vertical, TPoint windowPoint)
{
    const TScrollBarGeometry bar = Geometry(vertical);
    const TScrollBarPart part = bar.PartAt(windowPoint);
    if (part == sbpNone) return;
    FPressed = part;
    FPressedVertical = vertical;
    // Drag compares against this value and sends only when the position actually moves.
    FTrackPosition = bar.Range().Position;
    FControl.SetMouseCapture(true);
    if (part == sbpThumb) {
        // The grip keeps the same point of the thumb under the pointer while it is dragged.
        FGrip = (vertical ? windowPoint.Y : windowPoint.X) - bar.ThumbStart();
    } else {
        // The first step happens at once. The timer, created on the first press and then reused,
        // repeats it after 200 ms and afterwards every 100 ms.
        Scroll(ScrollCodeOf(part));
        if (!FRepeat) {
            FRepeat = std::make_unique<TTimer>(nullptr);
            FRepeat->SetOnTimer([this](TObject*) { RepeatTick(); });
        }
        FRepeat->SetInterval(kFirstRepeatMs);
        FRepeat->SetEnabled(true);
    }
    Paint(nullptr);
}

void TWindowScrollBars::RepeatTick()
{
    FRepeat->SetInterval(kRepeatMs);
    if (!Tracking() || !FControl.GetMouseCapture()) return;
    // Only while the pointer stays on the pressed part: a page press stops
    // once the thumb has come to the pointer.
    TPoint cursor;
    TRect window;
    // The check uses the cursor's current place, not the place of the press.
    if (!GetCursorPos(cursor) || !GetWindowRect(FControl.GetHandle(), window)) return;
    const TScrollBarGeometry bar = Geometry(FPressedVertical);
    if (bar.PartAt({ cursor.X - window.Left, cursor.Y - window.Top }) == FPressed) Scroll(ScrollCodeOf(FPressed));
}

void TWindowScrollBars::Drag(TPoint clientPoint)
{
    if (FPressed != sbpThumb) return;
    const TFrameInsets frame = WindowFrame(FControl);
    // Moves arrive in client coordinates, so the frame inset turns them into the window
    // coordinates of the geometry. Subtracting the grip gives the leading edge of the thumb.
    const Integer along = FPressedVertical ? clientPoint.Y + frame.Top : clientPoint.X + frame.Left;
    const Integer position = Geometry(FPressedVertical).PositionForThumbAt(along - FGrip);
    if (position == FTrackPosition) return;
    FTrackPosition = position;
    Scroll(SB_THUMBTRACK);
}

void TWindowScrollBars::Release()
{
    // The pressed part is read before EndTracking clears it. FPressedVertical is left as it was,
    // so the messages after it still pick the right bar.
    const bool thumb = FPressed == sbpThumb;
    EndTracking();
    if (thumb) Scroll(SB_THUMBPOSITION);
    Scroll(SB_ENDSCROLL);
    Paint(nullptr);
}

void TWindowScrollBars::EndTracking()
{
    // FPressed is cleared before the capture is released, so any WM_CAPTURECHANGED that follows
    // finds no press in progress. A press ended that way sends no SB_ENDSCROLL.
    FPressed = sbpNone;
    if (FRepeat) FRepeat->SetEnabled(false);
    if (FControl.GetMouseCapture()) FControl.SetMouseCapture(false);
}

void TWindowScrollBars::Scroll(Word code)
{
    // Only the low 16 bits fit: position 70000 travels as 4464, and ThumbPosition returns 70000
    // while FSending is set.
    const WPARAM position = static_cast<WPARAM>(FTrackPosition) & 0xFFFF;
    struct TSending {
        bool& Flag;
        ~TSending() { Flag = false; }
    } sending { FSending = true };
    FControl.Perform(FPressedVertical ? WM_VSCROLL : WM_HSCROLL, (position << 16) | code, 0);
}
