/*
 * Holds the slider's properties on the component and mirrors them into the track bar window by its
 * TBM_ messages. Plain setters store a value and send it only when a window exists, while style
 * setters recreate the window, and CreateWnd then sends every stored value again. Position changes
 * made by code pass through SetParams, which clamps the position and fires Changed, and the
 * window's scroll notifications read the position back. While loading, the range setters only
 * store values, and Loaded repairs the range and rebuilds the window once.
 */
#include "platform/stdctrls/TrackBars.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/StyleFlags.h"

#include <algorithm>

namespace {

const TPublishedProperties& TrackBarProperties()
{
    // Built once on first use; the names given to each enumerated property follow the enum's
    // order, and every default agrees with the field initializer in the header.
    static const TPublishedProperties properties = [] {
        TPublishedProperties all { {
            Property(u"Orientation", &TTrackBar::GetOrientation, &TTrackBar::SetOrientation)
                .WithNames({ u"trHorizontal", u"trVertical" }).WithDefault(trHorizontal),
            Property(u"TickMarks", &TTrackBar::GetTickMarks, &TTrackBar::SetTickMarks)
                .WithNames({ u"tmBottomRight", u"tmTopLeft", u"tmBoth" }).WithDefault(tmBottomRight),
            Property(u"TickStyle", &TTrackBar::GetTickStyle, &TTrackBar::SetTickStyle)
                .WithNames({ u"tsNone", u"tsAuto", u"tsManual" }).WithDefault(tsAuto),
            Property(u"LineSize", &TTrackBar::GetLineSize, &TTrackBar::SetLineSize).WithDefault(1),
            Property(u"PageSize", &TTrackBar::GetPageSize, &TTrackBar::SetPageSize).WithDefault(2),
            Property(u"ThumbLength", &TTrackBar::GetThumbLength, &TTrackBar::SetThumbLength).WithDefault(20),
            Property(u"SliderVisible", &TTrackBar::GetSliderVisible, &TTrackBar::SetSliderVisible).WithDefault(1),
            Property(u"Min", &TTrackBar::GetMin, &TTrackBar::SetMin).WithDefault(0),
            Property(u"Max", &TTrackBar::GetMax, &TTrackBar::SetMax).WithDefault(10),
            Property(u"Frequency", &TTrackBar::GetFrequency, &TTrackBar::SetFrequency).WithDefault(1),
            Property(u"Position", &TTrackBar::GetPosition, &TTrackBar::SetPosition).WithDefault(0),
            Property(u"SelEnd", &TTrackBar::GetSelEnd, &TTrackBar::SetSelEnd).WithDefault(0),
            Property(u"SelStart", &TTrackBar::GetSelStart, &TTrackBar::SetSelStart).WithDefault(0),
            Property(u"ShowSelRange", &TTrackBar::GetShowSelRange, &TTrackBar::SetShowSelRange).WithDefault(1),
            Property(u"PositionToolTip", &TTrackBar::GetPositionToolTip, &TTrackBar::SetPositionToolTip)
                .WithNames({ u"ptNone", u"ptTop", u"ptLeft", u"ptBottom", u"ptRight" }).WithDefault(ptNone),
            EventProperty<TTrackBar>(u"OnChange", &TTrackBar::OnChange, &TTrackBar::OnChangeMethod),
        }, {}, {} };
        // Besides the track bar's own properties, the table takes these inherited control
        // properties and events by name.
        PublishControlProperties(all.Properties,
            { u"DragCursor", u"DragKind", u"DragMode", u"OnContextPopup", u"OnDragDrop", u"OnDragOver",
              u"OnEndDock", u"OnEndDrag", u"OnStartDock", u"OnStartDrag", u"OnEnter", u"OnExit", u"OnKeyDown",
              u"OnKeyPress", u"OnKeyUp" });
        return all;
    }();
    return properties;
}

// Takes Value into Field; True when that changed it.
bool Change(Integer& field, Integer value)
{
    if (value == field) return false;
    field = value;
    return true;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TTrackBar, TTrackBarWindow, TrackBarProperties)

TTrackBar::TTrackBar(TComponent* owner) : TTrackBarWindow(owner)
{
    SetControlStyleItem(*this, csDoubleClicks, false);
    // This size suits the horizontal orientation; SetOrientation swaps the width and height when
    // the bar is turned.
    SetBounds(0, 0, 150, 45);
    SetDefaultTabStop(true);
}

TTrackBar::~TTrackBar() = default;

const TMessageMap& TTrackBar::MessageMap()
{
    // Both scroll notifications lead to CNScroll, because the orientation decides which one the
    // window sends.
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TTrackBar::CNScroll>(CN_HSCROLL),
        On<&TTrackBar::CNScroll>(CN_VSCROLL),
        On<&TTrackBar::WMNCCalcSize>(WM_NCCALCSIZE),
    } };
    return map;
}

void TTrackBar::CreateParams(TCreateParams& params)
{
    inherited::CreateParams(params);
    static constexpr Cardinal kOrientations[] = { TBS_HORZ, TBS_VERT };
    static constexpr Cardinal kTickStyles[] = { TBS_NOTICKS, TBS_AUTOTICKS, 0 };
    static constexpr Cardinal kTickMarks[] = { TBS_BOTTOM, TBS_TOP, TBS_BOTH };
    // Each array is indexed by the enum value. tsManual maps to no tick style, so only the ends
    // and the ticks set by SetTick are drawn. TBS_FIXEDLENGTH is always set so that the thumb
    // length sent in CreateWnd takes effect.
    params.Style |= TBS_FIXEDLENGTH | kOrientations[FOrientation] | kTickStyles[FTickStyle] | kTickMarks[FTickMarks];
    if (FShowSelRange) params.Style |= TBS_ENABLESELRANGE;
    if (!FSliderVisible) params.Style |= TBS_NOTHUMB;
    if (FPositionToolTip != ptNone) params.Style |= TBS_TOOLTIPS;
}

void TTrackBar::CreateWnd()
{
    inherited::CreateWnd();
    const HWND handle = GetHandle();
    SendMessage(handle, TBM_SETTHUMBLENGTH, static_cast<WPARAM>(FThumbLength), 0);
    SendMessage(handle, TBM_SETLINESIZE, 0, FLineSize);
    SendMessage(handle, TBM_SETPAGESIZE, 0, FPageSize);
    // The range is sent before the position so that the window does not clamp the position to its
    // default 0..100 range; for example, position 300 with Max 500 would otherwise end at 100.
    SendMessage(handle, TBM_SETRANGEMIN, 0, FMin);
    SendMessage(handle, TBM_SETRANGEMAX, 0, FMax);
    UpdateSelection();
    SendMessage(handle, TBM_SETPOS, 1, FPosition);
    SendMessage(handle, TBM_SETTICFREQ, static_cast<WPARAM>(FFrequency), 1);
    // Ticks set earlier are kept in FTicks so that a recreated window gets them again.
    for (Integer tick : FTicks) SendMessage(handle, TBM_SETTIC, 0, tick);
    // The window's sides count from ptTop on, in the same order.
    if (FPositionToolTip != ptNone) SendMessage(handle, TBM_SETTIPSIDE, static_cast<WPARAM>(FPositionToolTip - ptTop), 0);
}

void TTrackBar::SetTick(Integer value)
{
    // A value already in the list is not stored twice, but it is still sent to the window.
    if (std::ranges::find(FTicks, value) == FTicks.end()) FTicks.push_back(value);
    SendToWindow(TBM_SETTIC, 0, value);
}

void TTrackBar::SetBorderWidth(Integer value)
{
    value = std::max(value, 0);
    if (value == FBorderWidth) return;
    FBorderWidth = value;
    FrameChanged();
}

void TTrackBar::WMNCCalcSize(TMessage& message)
{
    // The inherited handling lays out the frame first, and the border is then taken from what it
    // leaves. With no rectangle in LParam there is nothing to shrink.
    DispatchInherited(inherited::MessageMap(), message);
    if (message.LParam == 0) return;
    TRect& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(message.LParam)->rgrc[0];
    client.Left += FBorderWidth;
    client.Top += FBorderWidth;
    // Clamping keeps the rectangle from turning round: with a width of 150 and a border of 100,
    // Left becomes 100 and Right becomes max(100, 50) = 100, an empty client area.
    client.Right = std::max(client.Left, client.Right - FBorderWidth);
    client.Bottom = std::max(client.Top, client.Bottom - FBorderWidth);
}

void TTrackBar::SendToWindow(Cardinal msg, WPARAM wParam, LPARAM lParam)
{
    if (HandleAllocated()) SendMessage(GetHandle(), msg, wParam, lParam);
}

void TTrackBar::CNScroll(TMessage& message)
{
    // The window already moved the position, so it is read back from there. Changed fires on every
    // notification, even when the value stays the same.
    FPosition = static_cast<Integer>(SendMessage(GetHandle(), TBM_GETPOS));
    Changed();
    message.Result = 0;
}

void TTrackBar::SetParams(Integer position, Integer min, Integer max)
{
    // The exception is raised before any field changes. Otherwise the position is clamped first,
    // so position 15 with the range 0..10 becomes 10.
    if (max < min) throw EInvalidOperation(ClassName() + u" property out of range");
    position = std::clamp(position, min, max);
    if (min != FMin) {
        FMin = min;
        SendToWindow(TBM_SETRANGEMIN, 1, min);
    }
    if (max != FMax) {
        FMax = max;
        SendToWindow(TBM_SETRANGEMAX, 1, max);
    }
    // A change of the range alone, with the position unchanged, does not fire Changed.
    if (position == FPosition) return;
    FPosition = position;
    SendToWindow(TBM_SETPOS, 1, position);
    Changed();
}

// A resource stores Min before Max, so while loading the range may pass through
// a turned-round state; Loaded puts it right.
void TTrackBar::SetMin(Integer value)
{
    // While loading, the value is stored as it is, because the range may be turned round until
    // both ends have been read.
    if (IsLoading())
        FMin = value;
    else if (value <= FMax)
        SetParams(FPosition, value, FMax);
}

void TTrackBar::SetMax(Integer value)
{
    if (IsLoading())
        FMax = value;
    else if (value >= FMin)
        SetParams(FPosition, FMin, value);
}

void TTrackBar::SetPosition(Integer value)
{
    if (IsLoading())
        FPosition = value;
    else
        SetParams(value, FMin, FMax);
}

void TTrackBar::Loaded()
{
    inherited::Loaded();
    // A stored range that is turned round becomes the empty range at its minimum.
    FMax = std::max(FMax, FMin);
    FPosition = std::clamp(FPosition, FMin, FMax);
    // Recreating the window replays every loaded value through CreateWnd.
    RecreateWnd();
}

void TTrackBar::SetFrequency(Integer value)
{
    if (Change(FFrequency, value)) SendToWindow(TBM_SETTICFREQ, static_cast<WPARAM>(value), 1);
}

void TTrackBar::SetLineSize(Integer value)
{
    if (Change(FLineSize, value)) SendToWindow(TBM_SETLINESIZE, 0, value);
}

void TTrackBar::SetPageSize(Integer value)
{
    if (Change(FPageSize, value)) SendToWindow(TBM_SETPAGESIZE, 0, value);
}

void TTrackBar::SetThumbLength(Integer value)
{
    if (Change(FThumbLength, value)) SendToWindow(TBM_SETTHUMBLENGTH, static_cast<WPARAM>(value), 0);
}

void TTrackBar::SetSelStart(Integer value)
{
    if (Change(FSelStart, value)) UpdateSelection();
}

void TTrackBar::SetSelEnd(Integer value)
{
    if (Change(FSelEnd, value)) UpdateSelection();
}

void TTrackBar::UpdateSelection()
{
    if (!HandleAllocated()) return;
    // Both ends at 0 mean no selection, so the window's selection is cleared and redrawn.
    if (FSelStart == 0 && FSelEnd == 0) {
        SendToWindow(TBM_CLEARSEL, 1, 0);
        return;
    }
    // The one-message form packs both ends into 16 bits each.
    if (FSelStart < 32767 && FSelEnd < 32767) {
        // MAKELPARAM puts the start in the low word and the end in the high word. An end of 40000
        // would not fit, so the other branch is taken.
        SendToWindow(TBM_SETSEL, 1, MAKELPARAM(FSelStart, FSelEnd));
        return;
    }
    SendToWindow(TBM_SETSELSTART, 0, FSelStart);
    // Only the second message asks for a redraw, so the channel is repainted once.
    SendToWindow(TBM_SETSELEND, 1, FSelEnd);
}

template <typename T>
void TTrackBar::SetStyleProperty(T& field, T value)
{
    if (value == field) return;
    field = value;
    // The new window reads its style bits again through CreateParams.
    RecreateWnd();
}

void TTrackBar::SetOrientation(TTrackBarOrientation value)
{
    if (value == FOrientation) return;
    // For example, a 150×45 bar becomes 45×150. While loading, this is skipped because the stored
    // bounds already suit the stored orientation.
    if (!IsLoading()) SetBounds(GetLeft(), GetTop(), GetHeight(), GetWidth());
    SetStyleProperty(FOrientation, value);
}

void TTrackBar::SetTickMarks(TTickMark value) { SetStyleProperty(FTickMarks, value); }
void TTrackBar::SetTickStyle(TTickStyle value) { SetStyleProperty(FTickStyle, value); }
void TTrackBar::SetSliderVisible(bool value) { SetStyleProperty(FSliderVisible, value); }
void TTrackBar::SetShowSelRange(bool value) { SetStyleProperty(FShowSelRange, value); }
void TTrackBar::SetPositionToolTip(TPositionToolTip value) { SetStyleProperty(FPositionToolTip, value); }

void TTrackBar::Changed()
{
    if (OnChange) OnChange(this);
}

TRect TTrackBar::AskRect(Cardinal msg)
{
    TRect rect;
    // Without a window, the rectangle stays default-constructed, which the header describes as
    // empty.
    if (HandleAllocated()) SendMessage(GetHandle(), msg, 0, reinterpret_cast<LPARAM>(&rect));
    return rect;
}

TRect TTrackBar::ThumbRect() { return AskRect(TBM_GETTHUMBRECT); }
TRect TTrackBar::ChannelRect() { return AskRect(TBM_GETCHANNELRECT); }
