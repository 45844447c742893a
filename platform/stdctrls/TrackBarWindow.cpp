/*
 * Runs a track bar window drawn by the control itself. The TBM_ messages read and change one state
 * record holding range, position, selection, ticks and sizes; keys and the mouse move the
 * position; PaintWindow draws ticks, channel and thumb. PixelOf and PositionAt map positions to
 * pixels and back between insets at both ends, and ThumbRect, ChannelRect and the ticks all derive
 * from that mapping and the style bits. Each move made by the user is performed on the control as
 * CN_HSCROLL or CN_VSCROLL with a scroll code and the position. Drags, timed paging and held keys
 * each end with TB_ENDTRACK. Painting asks NM_CUSTOMDRAW whether to skip or add to each part.
 */
#include "platform/stdctrls/TrackBarWindow.h"

#include "platform/graphics/Canvas.h"
#include "platform/rtl/IntConversions.h"
#include "platform/stdctrls/TrackBarThumb.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/HintWindow.h"
#include "platform/ui/Timers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace {

// Room between the client edge and the channel's ends, and between the edge and
// the thumb across the bar.
constexpr Integer kEndInset = 8;
// ThumbTop starts here, plus kTickGap when ticks lie before the thumb.
constexpr Integer kCrossInset = 8;
// The thumb is this wide along the bar on each side of its centre.
constexpr Integer kThumbHalf = 5;
// The channel is 2 × kChannelHalf across, centred on the thumb's middle.
constexpr Integer kChannelHalf = 2;
// Each tick is kTickLength long, kTickGap away from the thumb.
constexpr Integer kTickLength = 3;
constexpr Integer kTickGap = 2;
// Room between the thumb and the position tip.
constexpr Integer kTipGap = 4;
// Paging repeats at this pace while the button is held beside the thumb.
constexpr std::uintptr_t kPageTimer = 1;
constexpr Cardinal kPageRepeat = 100;

// A navigation key, the scroll code it reports and how it moves the position.
enum class TStep { Line, Page, Home, End };

// Direction is −1 or 1 for line and page steps; home and end ignore it.
struct TKeyStep {
    Word Key;
    Word Code;
    TStep Step;
    Integer Direction;
};

// On either orientation, left and up lower the position and right and down raise it.
constexpr TKeyStep kKeySteps[] = {
    { VK_LEFT, TB_LINEUP, TStep::Line, -1 }, { VK_UP, TB_LINEUP, TStep::Line, -1 },
    { VK_RIGHT, TB_LINEDOWN, TStep::Line, 1 }, { VK_DOWN, TB_LINEDOWN, TStep::Line, 1 },
    { VK_PRIOR, TB_PAGEUP, TStep::Page, -1 }, { VK_NEXT, TB_PAGEDOWN, TStep::Page, 1 },
    { VK_HOME, TB_TOP, TStep::Home, 0 }, { VK_END, TB_BOTTOM, TStep::End, 0 },
};

const TKeyStep* FindKeyStep(Word key)
{
    // A key not in the table gives null and falls to default handling.
    const auto found = std::ranges::find(kKeySteps, key, &TKeyStep::Key);
    return found == std::end(kKeySteps) ? nullptr : &*found;
}

// Taking Int64 lets a position plus a step that passes Integer's range clamp to an end.
Integer ClampToRange(Int64 value, Integer min, Integer max)
{
    // A range turned round holds its minimum only.
    if (max < min) return min;
    return static_cast<Integer>(std::clamp<Int64>(value, min, max));
}

} // namespace

KELVO_DEFINE_CLASS(TTrackBarWindow, TWinControl)

TTrackBarWindow::TTrackBarWindow(TComponent* owner) : TWinControl(owner) {}

TTrackBarWindow::~TTrackBarWindow()
{
    // The page timer exists only with a handle; the tip window goes either way.
    if (HandleAllocated()) KillTimer(GetHandle(), kPageTimer);
    HidePositionTip();
}

void TTrackBarWindow::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    params.WindowClass.lpszClassName = TRACKBAR_CLASS;
}

void TTrackBarWindow::CreateWnd()
{
    // Each new window starts from the state's defaults.
    FState = {};
    inherited::CreateWnd();
}

void TTrackBarWindow::DestroyWnd()
{
    // EndTracking goes first, while the handle still exists for its timer and notifications.
    EndTracking();
    KillTimer(GetHandle(), kPageTimer);
    FKeyDown = 0;
    inherited::DestroyWnd();
    // The state is cleared again after the window is gone.
    FState = {};
}

// --- Messages ---------------------------------------------------------------------

void TTrackBarWindow::DefaultHandler(TMessage& message)
{
    // Messages outside the table go to the inherited handler.
    if (!HandleTrackBarMessage(message)) inherited::DefaultHandler(message);
}

void TTrackBarWindow::SetRange(Integer min, Integer max, bool redraw)
{
    FState.Min = min;
    FState.Max = max;
    // The position moves into the new range; a reversed range pins it at min.
    FState.Position = ClampToRange(FState.Position, min, max);
    if (redraw) Invalidate();
}

void TTrackBarWindow::SetWindowPosition(Int64 value)
{
    const Integer position = ClampToRange(value, FState.Min, FState.Max);
    // A clamp that lands on the current position repaints nothing.
    if (position == FState.Position) return;
    FState.Position = position;
    Invalidate();
}

// Answers true when the message is in the table and was handled.
bool TTrackBarWindow::HandleTrackBarMessage(TMessage& message)
{
    using THandler = void (*)(TTrackBarWindow& bar, TMessage& message);
    struct TEntry {
        Cardinal Msg;
        THandler Handler;
    };
    // A setter that takes a value repaints, since the window cannot tell what changed.
    static const TEntry kHandlers[] = {
        { WM_GETDLGCODE, [](TTrackBarWindow&, TMessage& m) { m.Result = DLGC_WANTARROWS; } },
        { TBM_GETPOS, [](TTrackBarWindow& b, TMessage& m) { m.Result = b.FState.Position; } },
        { TBM_GETRANGEMIN, [](TTrackBarWindow& b, TMessage& m) { m.Result = b.FState.Min; } },
        { TBM_GETRANGEMAX, [](TTrackBarWindow& b, TMessage& m) { m.Result = b.FState.Max; } },
        { TBM_SETPOS, [](TTrackBarWindow& b, TMessage& m) { b.SetWindowPosition(static_cast<Integer>(m.LParam)); } },
        { TBM_SETRANGE, [](TTrackBarWindow& b, TMessage& m) {
            // The range comes as two signed 16-bit words, min low and max high; LParam 0x0064FFF6
            // gives min −10 and max 100.
            const auto range = static_cast<std::uintptr_t>(m.LParam);
            b.SetRange(static_cast<SmallInt>(LOWORD(range)), static_cast<SmallInt>(HIWORD(range)), m.WParam != 0);
        } },
        { TBM_SETRANGEMIN, [](TTrackBarWindow& b, TMessage& m) {
            // Setting one end keeps the other.
            b.SetRange(static_cast<Integer>(m.LParam), b.FState.Max, m.WParam != 0);
        } },
        { TBM_SETRANGEMAX, [](TTrackBarWindow& b, TMessage& m) {
            b.SetRange(b.FState.Min, static_cast<Integer>(m.LParam), m.WParam != 0);
        } },
        { TBM_SETSEL, [](TTrackBarWindow& b, TMessage& m) {
            const auto range = static_cast<std::uintptr_t>(m.LParam);
            // The selection is stored unclamped; PaintChannel clamps it into the range.
            b.FState.SelStart = static_cast<SmallInt>(LOWORD(range));
            b.FState.SelEnd = static_cast<SmallInt>(HIWORD(range));
            if (m.WParam != 0) b.Invalidate();
        } },
        { TBM_SETSELSTART, [](TTrackBarWindow& b, TMessage& m) {
            b.FState.SelStart = static_cast<Integer>(m.LParam);
            if (m.WParam != 0) b.Invalidate();
        } },
        { TBM_SETSELEND, [](TTrackBarWindow& b, TMessage& m) {
            b.FState.SelEnd = static_cast<Integer>(m.LParam);
            if (m.WParam != 0) b.Invalidate();
        } },
        { TBM_SETTIC, [](TTrackBarWindow& b, TMessage& m) {
            const auto position = static_cast<Integer>(m.LParam);
            // The result is 1 for a position inside the range, 0 outside.
            m.Result = position >= b.FState.Min && position <= b.FState.Max;
            // A position has one tick, however often it is set.
            if (m.Result == 0 || std::ranges::find(b.FState.Tics, position) != b.FState.Tics.end()) return;
            // Set ticks keep their order and follow the automatic ones in TickPositions.
            b.FState.Tics.push_back(position);
            b.Invalidate();
        } },
        { TBM_CLEARTICS, [](TTrackBarWindow& b, TMessage& m) {
            b.FState.Tics.clear();
            if (m.WParam != 0) b.Invalidate();
        } },
        { TBM_GETNUMTICS, [](TTrackBarWindow& b, TMessage& m) {
            // This counts the same list the painting uses, ends included.
            m.Result = static_cast<LRESULT>(b.TickPositions().size());
        } },
        { TBM_SETTIPSIDE, [](TTrackBarWindow& b, TMessage& m) {
            // The previous side is the answer.
            m.Result = static_cast<LRESULT>(std::exchange(b.FState.TipSide, m.WParam));
        } },
        { TBM_GETSELSTART, [](TTrackBarWindow& b, TMessage& m) { m.Result = b.FState.SelStart; } },
        { TBM_GETSELEND, [](TTrackBarWindow& b, TMessage& m) { m.Result = b.FState.SelEnd; } },
        { TBM_CLEARSEL, [](TTrackBarWindow& b, TMessage& m) {
            b.FState.SelStart = 0;
            b.FState.SelEnd = 0;
            if (m.WParam != 0) b.Invalidate();
        } },
        { TBM_SETTICFREQ, [](TTrackBarWindow& b, TMessage& m) {
            // A frequency of 0 or less turns off the automatic ticks in TickPositions.
            b.FState.TicFreq = static_cast<Integer>(m.WParam);
            b.Invalidate();
        } },
        { TBM_SETPAGESIZE, [](TTrackBarWindow& b, TMessage& m) {
            // Answers the previous page size.
            m.Result = std::exchange(b.FState.PageSize, static_cast<Integer>(m.LParam));
        } },
        { TBM_GETPAGESIZE, [](TTrackBarWindow& b, TMessage& m) { m.Result = b.FState.PageSize; } },
        { TBM_SETLINESIZE, [](TTrackBarWindow& b, TMessage& m) {
            m.Result = std::exchange(b.FState.LineSize, static_cast<Integer>(m.LParam));
        } },
        { TBM_GETLINESIZE, [](TTrackBarWindow& b, TMessage& m) { m.Result = b.FState.LineSize; } },
        { TBM_SETTHUMBLENGTH, [](TTrackBarWindow& b, TMessage& m) {
            // Kept at 1 or more, and used only with TBS_FIXEDLENGTH.
            b.FState.ThumbLength = std::max(static_cast<Integer>(m.WParam), 1);
            b.Invalidate();
        } },
        { TBM_GETTHUMBLENGTH, [](TTrackBarWindow& b, TMessage& m) { m.Result = b.ThumbLength(); } },
        { TBM_GETTHUMBRECT, [](TTrackBarWindow& b, TMessage& m) { *reinterpret_cast<TRect*>(m.LParam) = b.ThumbRect(); } },
        { TBM_GETCHANNELRECT, [](TTrackBarWindow& b, TMessage& m) {
            *reinterpret_cast<TRect*>(m.LParam) = b.ChannelRect();
        } },
        { WM_KEYDOWN, [](TTrackBarWindow& b, TMessage& m) {
            // TWinControl's handler is called directly, so the table is not searched again.
            if (!b.StepByKey(static_cast<Word>(m.WParam))) b.TWinControl::DefaultHandler(m);
        } },
        { WM_KEYUP, [](TTrackBarWindow& b, TMessage& m) {
            // Only releasing the key that last stepped ends the tracking; each key-down replaces
            // FKeyDown.
            if (b.FKeyDown == 0 || b.FKeyDown != static_cast<Word>(m.WParam)) return b.TWinControl::DefaultHandler(m);
            b.FKeyDown = 0;
            b.Notify(TB_ENDTRACK);
        } },
        { WM_TIMER, [](TTrackBarWindow& b, TMessage& m) {
            // Timers other than the page timer pass on.
            if (m.WParam != kPageTimer) return b.TWinControl::DefaultHandler(m);
            // The timer stops once paging has ended, or once the thumb stops moving because it
            // passed the press or reached an end.
            if (!b.FPaging || !b.PageTowardPress()) KillTimer(b.GetHandle(), kPageTimer);
        } },
        { WM_SETFOCUS, [](TTrackBarWindow& b, TMessage&) { b.Invalidate(); } },
        { WM_KILLFOCUS, [](TTrackBarWindow& b, TMessage&) {
            // Losing focus ends a drag or paging as a button-up would.
            b.EndTracking();
            b.Invalidate();
        } },
        { CM_ENABLEDCHANGED, [](TTrackBarWindow& b, TMessage&) { b.Invalidate(); } },
    };
    const auto found = std::ranges::find(kHandlers, message.Msg, &TEntry::Msg);
    if (found == std::end(kHandlers)) return false;
    found->Handler(*this, message);
    return true;
}

// --- Keys and mouse ---------------------------------------------------------------

void TTrackBarWindow::Notify(Word code)
{
    // The low word carries the scroll code and the high word the position; MAKELPARAM keeps only
    // the position's low 16 bits.
    const WPARAM wParam = static_cast<WPARAM>(static_cast<std::uint32_t>(MAKELPARAM(code, FState.Position)));
    Perform(Vertical() ? CN_VSCROLL : CN_HSCROLL, wParam, static_cast<LPARAM>(GetHandle()));
}

bool TTrackBarWindow::StepByKey(Word key)
{
    const TKeyStep* step = FindKeyStep(key);
    if (!step) return false;
    // Int64 keeps position plus step from overflowing before the clamp.
    const Int64 position = FState.Position;
    switch (step->Step) {
    // Example: with LineSize 1 and Position 5, the right key gives 6.
    case TStep::Line: SetWindowPosition(position + step->Direction * Int64 { FState.LineSize }); break;
    case TStep::Page: SetWindowPosition(position + step->Direction * Int64 { FState.PageSize }); break;
    case TStep::Home: SetWindowPosition(FState.Min); break;
    case TStep::End: SetWindowPosition(FState.Max); break;
    }
    // The key is kept so its WM_KEYUP sends TB_ENDTRACK.
    FKeyDown = key;
    // The code is sent even when the position did not move, such as Home at Min.
    Notify(step->Code);
    return true;
}

void TTrackBarWindow::WndProc(TMessage& message)
{
    // The mouse is read first, and the inherited WndProc still gets the message.
    MouseInput(message);
    inherited::WndProc(message);
}

void TTrackBarWindow::MouseInput(TMessage& message)
{
    switch (message.Msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // A click takes focus when it can.
        if (CanFocus() && !Focused()) SetFocus();
        Press(PointFromLParam(message.LParam));
        return;
    case WM_MOUSEMOVE:
        if (FDragging) Drag(PointFromLParam(message.LParam));
        // While paging, the press point follows the mouse, so the timer pages toward where the
        // button now is.
        if (FPaging) FPressPixel = Along(PointFromLParam(message.LParam));
        return;
    case WM_LBUTTONUP: EndTracking(); return;
    default: return;
    }
}

void TTrackBarWindow::Press(TPoint point)
{
    const Integer pixel = Along(point);
    // Only a drawn thumb can be grabbed; any other press pages.
    if ((Styles() & TBS_NOTHUMB) == 0 && ThumbRect().Contains(point)) {
        FDragging = true;
        // The offset keeps the grab point under the cursor: a press 3 pixels past the centre makes
        // later positions come from pixel − 3.
        FDragOffset = pixel - PixelOf(FState.Position);
        ShowPositionTip();
        return;
    }
    FPaging = true;
    FPressPixel = pixel;
    // The first PageTowardPress picks the direction.
    FPageDirection = 0;
    // The timer starts only when the first page moved the thumb.
    if (PageTowardPress()) SetTimer(GetHandle(), kPageTimer, kPageRepeat);
}

void TTrackBarWindow::Drag(TPoint point)
{
    const Integer position = PositionAt(Along(point) - FDragOffset);
    // Moves within one position send nothing.
    if (position == FState.Position) return;
    SetWindowPosition(position);
    ShowPositionTip();
    Notify(TB_THUMBTRACK);
}

void TTrackBarWindow::EndTracking()
{
    // Both flags are cleared first, so a second call, such as a button-up after focus loss,
    // returns at once.
    const bool dragging = std::exchange(FDragging, false);
    const bool paging = std::exchange(FPaging, false);
    if (!dragging && !paging) return;
    HidePositionTip();
    KillTimer(GetHandle(), kPageTimer);
    // TB_THUMBPOSITION follows only a drag; TB_ENDTRACK follows both.
    if (dragging) Notify(TB_THUMBPOSITION);
    Notify(TB_ENDTRACK);
}

bool TTrackBarWindow::PageTowardPress()
{
    const Integer centre = PixelOf(FState.Position);
    // The first page sets the direction; the thumb never turns back toward a
    // press it has passed.
    if (FPageDirection == 0) FPageDirection = FPressPixel < centre ? -1 : 1;
    // The press must lie past the thumb's half-width. With the thumb centred at 50, a press pages
    // down only beyond 55.
    const bool beyond = FPageDirection < 0 ? FPressPixel < centre - kThumbHalf : FPressPixel > centre + kThumbHalf;
    const Integer target = FPageDirection < 0 ? FState.Min : FState.Max;
    if (!beyond || FState.Position == target) return false;
    // A page may overshoot; SetWindowPosition clamps it to the end.
    SetWindowPosition(Int64 { FState.Position } + FPageDirection * Int64 { FState.PageSize });
    Notify(FPageDirection < 0 ? TB_PAGEUP : TB_PAGEDOWN);
    return true;
}

void TTrackBarWindow::ShowPositionTip()
{
    if ((Styles() & TBS_TOOLTIPS) == 0) return;
    // The tip window is made on first show and kept until hidden.
    if (!FTip) FTip = std::make_unique<THintWindow>(this);
    const String text = IntToStr(FState.Position);
    // Only the size of this rectangle is used.
    const TRect size = FTip->CalcHintRect(ClientWidth() + ClientHeight(), text, nullptr);
    const TRect thumb = ThumbRect();
    // The thumb's corners go to screen coordinates for the tip's bounds.
    const TPoint topLeft = ClientToScreen({ thumb.Left, thumb.Top });
    const TPoint bottomRight = ClientToScreen({ thumb.Right, thumb.Bottom });
    const Integer width = size.Width();
    const Integer height = size.Height();
    const Integer centreX = (topLeft.X + bottomRight.X) / 2 - width / 2;
    const Integer centreY = (topLeft.Y + bottomRight.Y) / 2 - height / 2;
    TPoint at;
    switch (FState.TipSide) {
    case TBTS_LEFT: at = { topLeft.X - kTipGap - width, centreY }; break;
    case TBTS_BOTTOM: at = { centreX, bottomRight.Y + kTipGap }; break;
    case TBTS_RIGHT: at = { bottomRight.X + kTipGap, centreY }; break;
    // TBTS_TOP and any unknown side put the tip above the thumb.
    default: at = { centreX, topLeft.Y - kTipGap - height }; break;
    }
    FTip->ActivateHint(Bounds(at.X, at.Y, width, height), text);
}

void TTrackBarWindow::HidePositionTip()
{
    // The tip is released and dropped, and the next show makes a new one.
    if (FTip) FTip->ReleaseHandle();
    FTip.reset();
}

// --- Geometry ---------------------------------------------------------------------

Integer TTrackBarWindow::ThumbLength() const
{
    if ((Styles() & TBS_FIXEDLENGTH) != 0) return FState.ThumbLength;
    // Without a fixed length the thumb takes its length from the window's size.
    const Integer cross = Vertical() ? ClientWidth() : ClientHeight();
    // Example: a horizontal bar 45 pixels high gets a 20-pixel thumb.
    return std::max(1, cross * 4 / 9);
}

Integer TTrackBarWindow::AlongLength() const { return Vertical() ? ClientHeight() : ClientWidth(); }
Integer TTrackBarWindow::FirstPixel() const { return kEndInset + kThumbHalf; }
// Never below FirstPixel, so the span is never negative; a 200-pixel bar gives 13 and 186.
Integer TTrackBarWindow::LastPixel() const { return std::max(FirstPixel(), AlongLength() - 1 - kEndInset - kThumbHalf); }

Integer TTrackBarWindow::PixelOf(Integer position) const
{
    // An empty or reversed range puts every position at the first pixel.
    if (FState.Max <= FState.Min) return FirstPixel();
    const Int64 span = LastPixel() - FirstPixel();
    // Int64 keeps the product from overflowing. With range 0..100 and span 173, position 50 gives
    // 13 + 86 = 99.
    return FirstPixel() + static_cast<Integer>(span * (Int64 { position } - FState.Min) / (Int64 { FState.Max } - FState.Min));
}

Integer TTrackBarWindow::PositionAt(Integer pixel) const
{
    const Integer span = LastPixel() - FirstPixel();
    // A zero span maps every pixel to Min.
    if (span == 0) return FState.Min;
    const double fraction = static_cast<double>(pixel - FirstPixel()) / span;
    // Rounds to nearest: pixel 99 gives 86/173 × 100 ≈ 49.7, so 50, and that pixel round-trips.
    const auto offset = static_cast<Int64>(std::lround(fraction * (static_cast<double>(FState.Max) - FState.Min)));
    // Pixels before the first or past the last clamp to the ends.
    return ClampToRange(offset + FState.Min, FState.Min, FState.Max);
}

// TBS_TOP shares its bit with TBS_LEFT, so this covers both orientations.
Integer TTrackBarWindow::ThumbTop() const
{
    // Ticks above or left of the thumb push it away from the edge.
    return (Styles() & (TBS_TOP | TBS_BOTH)) != 0 && (Styles() & TBS_NOTICKS) == 0 ? kCrossInset + kTickGap : kCrossInset;
}

TRect TTrackBarWindow::Oriented(Integer alongFrom, Integer alongTo, Integer crossFrom, Integer crossTo) const
{
    // Along is x on a horizontal bar and y on a vertical one.
    if (!Vertical()) return Rect(alongFrom, crossFrom, alongTo, crossTo);
    return Rect(crossFrom, alongFrom, crossTo, alongTo);
}

TRect TTrackBarWindow::ThumbRect() const
{
    const Integer centre = PixelOf(FState.Position);
    // The thumb is 2 × kThumbHalf + 1 pixels along, so centre 99 spans 94 up to 105 exclusive.
    return Oriented(centre - kThumbHalf, centre + kThumbHalf + 1, ThumbTop(), ThumbTop() + ThumbLength());
}

TRect TTrackBarWindow::ChannelRect() const
{
    const Integer middle = ThumbTop() + ThumbLength() / 2;
    // The channel runs kThumbHalf past the thumb's travel at each end.
    return Oriented(kEndInset, AlongLength() - kEndInset, middle - kChannelHalf, middle + kChannelHalf);
}

// --- Painting ---------------------------------------------------------------------

LRESULT TTrackBarWindow::CustomDraw(TCanvas& dc, Cardinal stage, const TRect& rect, std::uintptr_t part)
{
    NMCUSTOMDRAW draw;
    draw.hdr = { GetHandle(), 0, NM_CUSTOMDRAW };
    draw.dwDrawStage = stage;
    draw.hdc = &dc;
    draw.rc = rect;
    draw.dwItemSpec = part;
    // The focus and disabled flags follow the control's current state.
    draw.uItemState = (Focused() ? CDIS_FOCUS : 0) | (GetEnabled() ? 0 : CDIS_DISABLED);
    // The answer's CDRF bits steer what PaintWindow and PaintPart draw.
    return Perform(CN_NOTIFY, 0, reinterpret_cast<LPARAM>(&draw.hdr));
}

void TTrackBarWindow::PaintPart(TCanvas& dc, bool perItem, std::uintptr_t part, const TRect& rect,
    void (TTrackBarWindow::*paint)(TCanvas&) const)
{
    // Without a per-item request, each part paints by default.
    const LRESULT answer = perItem ? CustomDraw(dc, CDDS_ITEMPREPAINT, rect, part) : CDRF_DODEFAULT;
    if ((answer & CDRF_SKIPDEFAULT) == 0) (this->*paint)(dc);
    // The post-paint call comes only when the item answer asked for it.
    if ((answer & CDRF_NOTIFYPOSTPAINT) != 0) CustomDraw(dc, CDDS_ITEMPOSTPAINT, rect, part);
}

void TTrackBarWindow::PaintWindow(TCanvas& dc)
{
    const TRect client = GetClientRect();
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(GetColor());
    // The background is filled before the prepaint query, so even a skipped default leaves it
    // filled.
    dc.FillRect(client);
    const LRESULT prepaint = CustomDraw(dc, CDDS_PREPAINT, client, 0);
    if ((prepaint & CDRF_SKIPDEFAULT) != 0) return;
    // Item notifications happen only when prepaint asked for them.
    const bool perItem = (prepaint & CDRF_NOTIFYITEMDRAW) != 0;
    PaintPart(dc, perItem, TBCD_TICS, client, &TTrackBarWindow::PaintTicks);
    PaintPart(dc, perItem, TBCD_CHANNEL, ChannelRect(), &TTrackBarWindow::PaintChannel);
    if ((Styles() & TBS_NOTHUMB) == 0) PaintPart(dc, perItem, TBCD_THUMB, ThumbRect(), &TTrackBarWindow::PaintThumb);
    // A focused bar gets a dotted rectangle around its client area.
    if (Focused()) {
        dc.Pen().SetStyle(psDot);
        dc.Pen().SetColor(clBtnText);
        dc.Brush().SetStyle(bsClear);
        dc.Rectangle(client);
    }
    if ((prepaint & CDRF_NOTIFYPOSTPAINT) != 0) CustomDraw(dc, CDDS_POSTPAINT, client, 0);
}

std::vector<Integer> TTrackBarWindow::TickPositions() const
{
    const Cardinal styles = Styles();
    // TBS_NOTICKS gives no ticks, not even the ends.
    if ((styles & TBS_NOTICKS) != 0) return {};
    // Without TBS_AUTOTICKS only the ends and the ticks set one by one.
    std::vector<Integer> positions { FState.Min };
    // Without TBS_AUTOTICKS, only the ends and the ticks set one by one remain.
    if ((styles & TBS_AUTOTICKS) != 0 && FState.TicFreq > 0) {
        // More ticks than pixels would only draw the same pixels again (and a
        // range of the whole Integer span has billions): a step of whole tick
        // distances keeps them at least a pixel apart.
        const Int64 range = Int64 { FState.Max } - FState.Min;
        const Int64 pixels = std::max<Int64>(1, LastPixel() - FirstPixel());
        // This is a ceiling division. Range 1000, frequency 1 and 173 pixels give (1000 + 172) /
        // 173 = 6, so every sixth position gets a tick.
        const Int64 ticksPerPixel = (range / FState.TicFreq + pixels - 1) / pixels;
        const Int64 step = Int64 { FState.TicFreq } * std::max<Int64>(1, ticksPerPixel);
        // Automatic ticks lie strictly between the ends.
        for (Int64 p = Int64 { FState.Min } + step; p < FState.Max; p += step)
            positions.push_back(static_cast<Integer>(p));
    }
    // A tick set at a position the range has since left is not drawn.
    for (Integer tic : FState.Tics)
        if (tic > FState.Min && tic < FState.Max) positions.push_back(tic);
    // An empty range yields the single tick at Min.
    if (FState.Max > FState.Min) positions.push_back(FState.Max);
    return positions;
}

void TTrackBarWindow::PaintTicks(TCanvas& dc) const
{
    const Cardinal styles = Styles();
    const std::vector<Integer> positions = TickPositions();
    const bool nearSide = (styles & (TBS_TOP | TBS_BOTH)) != 0;
    // TBS_TOP alone draws before the thumb, neither bit draws after it, and TBS_BOTH draws on both
    // sides.
    const bool farSide = (styles & TBS_TOP) == 0 || (styles & TBS_BOTH) != 0;
    dc.Brush().SetColor(clBtnText);
    dc.Brush().SetStyle(bsSolid);
    // Ticks after the thumb start kTickGap past its far edge; ticks before it end kTickGap short
    // of ThumbTop.
    const Integer below = ThumbTop() + ThumbLength() + kTickGap;
    const Integer above = ThumbTop() - kTickGap - kTickLength;
    for (Integer position : positions) {
        const Integer pixel = PixelOf(position);
        if (farSide) dc.FillRect(Oriented(pixel, pixel + 1, below, below + kTickLength));
        if (nearSide) dc.FillRect(Oriented(pixel, pixel + 1, above, above + kTickLength));
    }
}

void TTrackBarWindow::PaintChannel(TCanvas& dc) const
{
    TRect channel = ChannelRect();
    Frame3D(dc, channel, clBtnShadow, clBtnHighlight, 1);
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(clWindow);
    dc.FillRect(channel);
    // The selection shows only with TBS_ENABLESELRANGE and a non-empty span.
    if ((Styles() & TBS_ENABLESELRANGE) == 0 || FState.SelEnd <= FState.SelStart) return;
    // Clamping pins a selection outside the range to its ends.
    const Integer from = PixelOf(ClampToRange(FState.SelStart, FState.Min, FState.Max));
    const Integer to = PixelOf(ClampToRange(FState.SelEnd, FState.Min, FState.Max));
    const TRect inner = ChannelRect();
    // The selection sits one pixel inside the channel across the bar.
    const Integer crossFrom = Vertical() ? inner.Left + 1 : inner.Top + 1;
    const Integer crossTo = Vertical() ? inner.Right - 1 : inner.Bottom - 1;
    dc.Brush().SetColor(clHighlight);
    // to + 1 includes the end position's pixel.
    dc.FillRect(Oriented(from, to + 1, crossFrom, crossTo));
}

void TTrackBarWindow::PaintThumb(TCanvas& dc) const
{
    // The thumb points at the ticks when they lie on one side.
    const Cardinal styles = Styles();
    // TBS_TOP points the thumb low and its absence points it high; TBS_BOTH gives a plain
    // rectangle.
    TThumbPoint point = (styles & TBS_TOP) != 0 ? TThumbPoint::Low : TThumbPoint::High;
    if ((styles & TBS_BOTH) != 0) point = TThumbPoint::None;
    DrawTrackBarThumb(dc, ThumbRect(), Vertical(), point);
}
