/*
 * Draws and drives the buttons an edit keeps in the non-client area at its right edge, from the
 * window messages the edit hands over. WMNCCalcSize takes the strip's width and a borderless
 * edit's band from the client area, and WMNCHitTest sets ButtonHot. Paint draws the strip from
 * ButtonState's pressed and hot flags. A non-spin press shows pressed around the host's
 * DoPullDown, while a spin press captures the mouse, steps through UpClick or DownClick and arms a
 * timer whose tick sends the press again.
 */
#include "controls/edits/EditButtonStrip.h"

#include "platform/graphics/Canvas.h"
#include "platform/os/SystemMetrics.h"
#include "platform/stdctrls/CustomEdit.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"

namespace {

// Masks that clear all three pressed or all three hot flags at once, whichever button set them.
constexpr Byte kPressedFlags = BtnStatePressed | BtnStateUpPressed | BtnStateDownPressed;
constexpr Byte kHotFlags = BtnStateHot | BtnStateUpHot | BtnStateDownHot;
// The band a borderless edit keeps around its text.
constexpr Integer kBorderlessInset = 3;
// The delay PressSpin arms the repeat timer with on each press.
constexpr Cardinal kFirstRepeatMs = 200;
constexpr Cardinal kTickIntervalMs = 100;

// A negative By shrinks: Inflated((10, 10, 20, 20), -3) is (13, 13, 17, 17).
TRect Inflated(const TRect& rect, Integer by)
{
    return Rect(rect.Left - by, rect.Top - by, rect.Right + by, rect.Bottom + by);
}

// Upper half for a client Y above the middle; exactly the middle is the lower half.
bool InUpperHalf(const TCustomEdit& edit, Integer y) { return y < edit.GetHeight() / 2.0; }

} // namespace

TEditButtonStrip::TEditButtonStrip(TCustomEdit& edit, TEditButtonStripHost& host) : FEdit(edit), FHost(host) {}

bool TEditButtonStrip::Shown() const { return FHost.GetBtnStyle() != btnsNo && !FEdit.GetReadOnly(); }

Integer TEditButtonStrip::FrameWidth() const { return FEdit.GetBorderStyle() == bsSingle ? 2 : 0; }

Integer TEditButtonStrip::StripWidth() const { return GetSystemMetrics(SM_CXHTHUMB); }

TRect TEditButtonStrip::ButtonRect() const
{
    if (!Shown()) return {};
    const Integer w = FEdit.GetWidth();
    const Integer h = FEdit.GetHeight();
    const Integer b = FrameWidth();
    // Example: width 100, height 24, bsSingle and a strip width of 16 give (82, 2, 98, 22); a
    // bevel extent of 1 then makes it (81, 3, 97, 21), so the strip grows left by the bevel.
    TRect rect = Rect(w - StripWidth() - b, b, w - b, h - b);
    if (const Integer e = FEdit.BevelExtent(); e > 0) {
        rect = Inflated(rect, -e);
        rect.Left -= 2 * e;
    }
    return rect;
}

void TEditButtonStrip::WMNCCalcSize(TMessage& message, const TWndMethod& inherited)
{
    inherited(message);
    // rgrc[0] is the first member of NCCALCSIZE_PARAMS, so the cast reaches the client rectangle
    // the inherited handling left; the band and the strip come off it.
    TRect& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam)->rgrc[0];
    if (FEdit.GetBorderStyle() == bsNone) client = Inflated(client, -kBorderlessInset);
    if (Shown()) client.Right -= StripWidth();
}

void TEditButtonStrip::WMNCHitTest(TMessage& message, const TWndMethod& inherited)
{
    inherited(message);
    TRect window;
    GetWindowRect(FEdit.GetHandle(), window);
    const TPoint point = PointFromLParam(message.LParam);
    // Only the strip counts: the band of a borderless edit is no button.
    const bool hot = message.Result == HTNOWHERE && ButtonRect().Contains({ point.X - window.Left, point.Y - window.Top });
    // HTBORDER makes presses over the strip arrive as non-client messages, and a repaint follows
    // only when ButtonHot changes.
    if (hot) message.Result = HTBORDER;
    if (hot == ButtonHot) return;
    ButtonHot = hot;
    Paint();
}

void TEditButtonStrip::WMNCPaint(TMessage& message, const TWndMethod& inherited)
{
    if (FEdit.GetBorderStyle() == bsSingle) {
        inherited(message);
        Paint();
        return;
    }
    const HWND handle = FEdit.GetHandle();
    TCanvas* dc = GetWindowDC(handle);
    if (!dc) return;
    // The bevel and the rest as the platform paints them, then the band in the painted colour.
    PaintFrame(FEdit, *dc);
    const TFrameInsets frame = WindowFrame(FEdit);
    const TRect client = Rect(frame.Left, frame.Top, FEdit.GetWidth() - frame.Right, FEdit.GetHeight() - frame.Bottom);
    dc->Brush().SetStyle(bsSolid);
    dc->Brush().SetColor(FHost.GetPaintedColor());
    FillRing(*dc, Inflated(client, kBorderlessInset), client);
    Paint(dc);
    ReleaseDC(handle, dc);
}

// The hot flags follow ButtonHot: a spin strip lights the half under the cursor, any other style
// lights its single button, and not hot clears all three.
void TEditButtonStrip::UpdateHotFlags()
{
    if (!ButtonHot) {
        ButtonState &= static_cast<Byte>(~kHotFlags);
        return;
    }
    if (FHost.GetBtnStyle() != btnsSpin) {
        ButtonState |= BtnStateHot;
        return;
    }
    TPoint cursor;
    GetCursorPos(cursor);
    const bool upper = InUpperHalf(FEdit, FEdit.ScreenToClient(cursor).Y);
    ButtonState &= static_cast<Byte>(~kHotFlags);
    ButtonState |= upper ? BtnStateUpHot : BtnStateDownHot;
}

void TEditButtonStrip::Paint(TCanvas* dc)
{
    if (!Shown() || !FEdit.HandleAllocated()) return;
    const HWND handle = FEdit.GetHandle();
    // A window DC is taken only when the caller gave none, and only that one is released.
    TCanvas* own = dc ? nullptr : GetWindowDC(handle);
    TCanvas* target = dc ? dc : own;
    if (!target) return;
    UpdateHotFlags();
    target->Brush().SetStyle(bsSolid);
    target->Brush().SetColor(FEdit.GetColor());
    DrawEditButton(*target, ButtonRect(), FHost.GetBtnStyle(), ButtonState, FEdit.GetEnabled(),
                   FEdit.GetBorderStyle() == bsNone);
    if (own) ReleaseDC(handle, own);
}

void TEditButtonStrip::TakeFocus()
{
    if (FEdit.CanFocus()) FEdit.SetFocus();
}

void TEditButtonStrip::WMNCLButtonDown(TMessage& message, const TWndMethod& inherited)
{
    // The repeat timer stops before anything else, so no tick fires while this press is handled.
    if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
    inherited(message);
    // A press on the frame or on a borderless edit's band is no button press.
    if (!ButtonHot || !Shown()) return;
    const TBtnStyleAll style = FHost.GetBtnStyle();
    const TPoint client = FEdit.ScreenToClient(PointFromLParam(message.LParam));
    // Client Y plus frame and bevel gives the Y within the edit's full Height, which InUpperHalf
    // compares with.
    const Integer y = client.Y + FrameWidth() + FEdit.BevelExtent();
    const TPoint origin = FEdit.ClientToScreen({ 0, 0 });
    TakeFocus();
    if (style == btnsSpin) {
        PressSpin(y);
        return;
    }
    ButtonState = BtnStatePressed;
    Paint();
    FHost.DoPullDown(origin.X, origin.Y, FEdit.GetWidth(), FEdit.GetHeight());
    ButtonState &= static_cast<Byte>(~kPressedFlags);
    Paint();
}

void TEditButtonStrip::PressSpin(Integer y)
{
    TakeFocus();
    // The capture makes the release arrive as WMLButtonUp, and RepeatTick goes on only while it
    // lasts.
    FEdit.SetMouseCapture(true);
    // The timer is made once, owned by the edit, and reused by later presses until
    // FreeRepeatTimer.
    if (!FRepeatTimer) {
        FRepeatTimer = new TTimer(&FEdit);
        FRepeatTimer->SetOnTimer([this](TObject*) { RepeatTick(); });
    }
    FRepeatTimer->SetInterval(kFirstRepeatMs);
    FRepeatTimer->SetEnabled(true);
    const bool up = InUpperHalf(FEdit, y);
    ButtonState = up ? BtnStateUpPressed : BtnStateDownPressed;
    Paint();
    if (up)
        FHost.UpClick();
    else
        FHost.DownClick();
    // The pressed flags clear without a repaint, so the drawn pressed look stays until the next
    // paint.
    ButtonState &= static_cast<Byte>(~kPressedFlags);
}

void TEditButtonStrip::RepeatTick()
{
    FRepeatTimer->SetEnabled(false);
    FRepeatTimer->SetInterval(kTickIntervalMs);
    // Nothing repeats once all flags are clear or the capture is gone.
    if (ButtonState == 0 || !FEdit.GetMouseCapture()) return;
    TPoint cursor;
    GetCursorPos(cursor);
    // A point the message cannot carry ends the repeat.
    if (cursor.X < 0 || cursor.X > 65535 || cursor.Y < 0 || cursor.Y > 65535) return;
    // The press goes through WMNCLButtonDown again at the current cursor, stepping once more and
    // rearming the timer.
    SendMessage(FEdit.GetHandle(), WM_NCLBUTTONDOWN, 0, MAKELPARAM(cursor.X, cursor.Y));
}

void TEditButtonStrip::WMNCMouseMove(TMessage& message, const TWndMethod& inherited)
{
    if (FHost.GetBtnStyle() != btnsSpin) return inherited(message);
    const Integer y = FEdit.ScreenToClient(PointFromLParam(message.LParam)).Y;
    const Byte hot = InUpperHalf(FEdit, y) ? BtnStateUpHot : BtnStateDownHot;
    // Only a move into the half that is not yet lit repaints, and Paint then relights from the
    // cursor.
    if ((ButtonState & hot) == 0) Paint();
}

void TEditButtonStrip::ReleaseOwnCapture()
{
    if (FEdit.GetMouseCapture()) FEdit.SetMouseCapture(false);
}

void TEditButtonStrip::FreeRepeatTimer()
{
    delete FRepeatTimer;
    FRepeatTimer = nullptr;
}

void TEditButtonStrip::WMNCLButtonUp(TMessage& message, const TWndMethod& inherited)
{
    ButtonState &= static_cast<Byte>(~kPressedFlags);
    FreeRepeatTimer();
    Paint();
    inherited(message);
    ReleaseOwnCapture();
}

void TEditButtonStrip::WMLButtonUp(TMessage& message, const TWndMethod& inherited)
{
    inherited(message);
    ButtonState = 0;
    FreeRepeatTimer();
    Paint();
    ReleaseOwnCapture();
}

void TEditButtonStrip::WMKillFocus(TMessage& message, const TWndMethod& inherited)
{
    inherited(message);
    ButtonState = 0;
    ButtonHot = false;
}

void TEditButtonStrip::CMMouseLeave(TMessage& message, const TWndMethod& inherited)
{
    inherited(message);
    if (!ButtonHot) return;
    ButtonHot = false;
    Paint();
}
