#include "platform/stdctrls/TrackBars.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/FrameControl.h"
#include "platform/rtl/Exceptions.h"
#include "platform/ui/Frame3D.h"
#include "platform/ui/StyleFlags.h"
#include "platform/ui/Timers.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const TPublishedProperties& TrackBarProperties()
{
    static const TPublishedProperties properties { {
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
    }, {}, {} };
    return properties;
}

// Room between the client edge and the channel's ends, and between the edge and
// the thumb across the bar.
constexpr Integer kEndInset = 8;
constexpr Integer kCrossInset = 8;
// The thumb is this wide along the bar on each side of its centre.
constexpr Integer kThumbHalf = 5;
constexpr Integer kChannelHalf = 2;
constexpr Integer kTickLength = 3;
constexpr Integer kTickGap = 2;
// Paging repeats at this pace while the button is held beside the thumb.
constexpr std::uintptr_t kPageTimer = 1;
constexpr Cardinal kPageRepeat = 100;

enum class TStep { Line, Page, Home, End };

struct TKeyStep {
    Word Key;
    TStep Step;
    Integer Direction;
};

constexpr TKeyStep kKeySteps[] = {
    { VK_LEFT, TStep::Line, -1 }, { VK_UP, TStep::Line, -1 }, { VK_RIGHT, TStep::Line, 1 }, { VK_DOWN, TStep::Line, 1 },
    { VK_PRIOR, TStep::Page, -1 }, { VK_NEXT, TStep::Page, 1 }, { VK_HOME, TStep::Home, 0 }, { VK_END, TStep::End, 0 },
};

// A rectangle given along and across the bar, turned to client coordinates.
TRect Oriented(TTrackBarOrientation orientation, Integer alongFrom, Integer alongTo, Integer crossFrom, Integer crossTo)
{
    if (orientation == trHorizontal) return Rect(alongFrom, crossFrom, alongTo, crossTo);
    return Rect(crossFrom, alongFrom, crossTo, alongTo);
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TTrackBar, TWinControl, TrackBarProperties)

TTrackBar::TTrackBar(TComponent* owner) : TWinControl(owner)
{
    SetControlStyleItem(*this, csDoubleClicks, false);
    SetBounds(0, 0, 150, 45);
    SetTabStop(true);
}

TTrackBar::~TTrackBar()
{
    if (HandleAllocated()) KillTimer(GetHandle(), kPageTimer);
}

const TMessageMap& TTrackBar::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TTrackBar::WMGetDlgCode>(WM_GETDLGCODE),
        On<&TTrackBar::WMTimer>(WM_TIMER),
        On<&TTrackBar::CMRepaintingChange>(WM_SETFOCUS),
        On<&TTrackBar::CMRepaintingChange>(WM_KILLFOCUS),
        On<&TTrackBar::CMRepaintingChange>(CM_ENABLEDCHANGED),
        On<&TTrackBar::CMRepaintingChange>(CM_COLORCHANGED),
    } };
    return map;
}

void TTrackBar::SetParams(Integer position, Integer min, Integer max)
{
    if (max < min) throw EInvalidOperation(ClassName() + u" property out of range");
    position = std::clamp(position, min, max);
    if (min != FMin || max != FMax) {
        FMin = min;
        FMax = max;
        Invalidate();
    }
    if (position == FPosition) return;
    FPosition = position;
    Invalidate();
    Changed();
}

// A resource stores Min before Max, so while loading the range may pass through
// a turned-round state; Loaded puts it right.
void TTrackBar::SetMin(Integer value)
{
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
}

void TTrackBar::SetAndRepaint(Integer& field, Integer value)
{
    if (value == field) return;
    field = value;
    Invalidate();
}

void TTrackBar::SetFrequency(Integer value) { SetAndRepaint(FFrequency, value); }
void TTrackBar::SetLineSize(Integer value) { SetAndRepaint(FLineSize, value); }
void TTrackBar::SetPageSize(Integer value) { SetAndRepaint(FPageSize, value); }
void TTrackBar::SetSelStart(Integer value) { SetAndRepaint(FSelStart, value); }
void TTrackBar::SetSelEnd(Integer value) { SetAndRepaint(FSelEnd, value); }
void TTrackBar::SetThumbLength(Integer value) { SetAndRepaint(FThumbLength, std::max(value, 1)); }

void TTrackBar::SetOrientation(TTrackBarOrientation value)
{
    if (value == FOrientation) return;
    FOrientation = value;
    if (!IsLoading()) SetBounds(GetLeft(), GetTop(), GetHeight(), GetWidth());
    RecreateWnd();
}

void TTrackBar::SetTickMarks(TTickMark value)
{
    if (value == FTickMarks) return;
    FTickMarks = value;
    RecreateWnd();
}

void TTrackBar::SetTickStyle(TTickStyle value)
{
    if (value == FTickStyle) return;
    FTickStyle = value;
    RecreateWnd();
}

void TTrackBar::SetSliderVisible(bool value)
{
    if (value == FSliderVisible) return;
    FSliderVisible = value;
    RecreateWnd();
}

void TTrackBar::SetShowSelRange(bool value)
{
    if (value == FShowSelRange) return;
    FShowSelRange = value;
    RecreateWnd();
}

void TTrackBar::Changed()
{
    if (OnChange) OnChange(this);
}

// --- Geometry -------------------------------------------------------------------

Integer TTrackBar::AlongLength() const { return FOrientation == trHorizontal ? ClientWidth() : ClientHeight(); }
Integer TTrackBar::FirstPixel() const { return kEndInset + kThumbHalf; }
Integer TTrackBar::LastPixel() const { return std::max(FirstPixel(), AlongLength() - 1 - kEndInset - kThumbHalf); }

Integer TTrackBar::PixelOf(Integer position) const
{
    if (FMax == FMin) return FirstPixel();
    const Int64 span = LastPixel() - FirstPixel();
    return FirstPixel() + static_cast<Integer>(span * (Int64 { position } - FMin) / (Int64 { FMax } - FMin));
}

Integer TTrackBar::PositionAt(Integer pixel) const
{
    const Integer span = LastPixel() - FirstPixel();
    if (span == 0) return FMin;
    const double fraction = static_cast<double>(pixel - FirstPixel()) / span;
    const auto position = static_cast<Int64>(std::lround(fraction * (static_cast<double>(FMax) - FMin))) + FMin;
    return static_cast<Integer>(std::clamp<Int64>(position, FMin, FMax));
}

Integer TTrackBar::ThumbTop() const
{
    // Ticks above or left of the thumb push it away from the edge.
    return FTickMarks == tmBottomRight ? kCrossInset : kCrossInset + kTickGap;
}

TRect TTrackBar::ThumbRect() const
{
    const Integer centre = PixelOf(FPosition);
    return Oriented(FOrientation, centre - kThumbHalf, centre + kThumbHalf + 1, ThumbTop(), ThumbTop() + FThumbLength);
}

TRect TTrackBar::ChannelRect() const
{
    const Integer middle = ThumbTop() + FThumbLength / 2;
    return Oriented(FOrientation, kEndInset, AlongLength() - kEndInset, middle - kChannelHalf, middle + kChannelHalf);
}

// --- Keys and mouse ---------------------------------------------------------------

void TTrackBar::WMGetDlgCode(TMessage& message) { message.Result = DLGC_WANTARROWS; }

bool TTrackBar::StepByKey(Word key)
{
    const auto found = std::ranges::find(kKeySteps, key, &TKeyStep::Key);
    if (found == std::end(kKeySteps)) return false;
    switch (found->Step) {
    case TStep::Line: SetPosition(FPosition + found->Direction * FLineSize); break;
    case TStep::Page: SetPosition(FPosition + found->Direction * FPageSize); break;
    case TStep::Home: SetPosition(FMin); break;
    case TStep::End: SetPosition(FMax); break;
    }
    return true;
}

void TTrackBar::DefaultHandler(TMessage& message)
{
    if (message.Msg == WM_KEYDOWN && StepByKey(static_cast<Word>(message.WParam))) return;
    inherited::DefaultHandler(message);
}

void TTrackBar::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseDown(button, shift, x, y);
    if (button != mbLeft) return;
    if (CanFocus() && !Focused()) SetFocus();
    const Integer pixel = Along(x, y);
    if (FSliderVisible && ThumbRect().Contains(Point(x, y))) {
        FDragging = true;
        FDragOffset = pixel - PixelOf(FPosition);
        return;
    }
    FPaging = true;
    FPressPixel = pixel;
    FPageDirection = 0;
    if (PageTowardPress()) SetTimer(GetHandle(), kPageTimer, kPageRepeat);
}

void TTrackBar::MouseMove(TShiftState shift, Integer x, Integer y)
{
    inherited::MouseMove(shift, x, y);
    if (FDragging) SetPosition(PositionAt(Along(x, y) - FDragOffset));
    if (FPaging) FPressPixel = Along(x, y);
}

void TTrackBar::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    inherited::MouseUp(button, shift, x, y);
    if (button == mbLeft) StopTracking();
}

void TTrackBar::StopTracking()
{
    FDragging = false;
    FPaging = false;
    if (HandleAllocated()) KillTimer(GetHandle(), kPageTimer);
}

bool TTrackBar::PageTowardPress()
{
    const Integer centre = PixelOf(FPosition);
    // The first page sets the direction; the thumb never turns back toward a
    // press it has passed.
    if (FPageDirection == 0) FPageDirection = FPressPixel < centre ? -1 : 1;
    const bool beyond = FPageDirection < 0 ? FPressPixel < centre - kThumbHalf : FPressPixel > centre + kThumbHalf;
    const Integer target = FPageDirection < 0 ? FMin : FMax;
    if (!beyond || FPosition == target) return false;
    SetPosition(FPosition + FPageDirection * FPageSize);
    return true;
}

void TTrackBar::WMTimer(TMessage& message)
{
    if (message.WParam != kPageTimer) return;
    if (!FPaging || !PageTowardPress()) StopTracking();
}

void TTrackBar::CMRepaintingChange(TMessage& message)
{
    DispatchInherited(inherited::MessageMap(), message);
    Invalidate();
}

// --- Painting -------------------------------------------------------------------

void TTrackBar::PaintTicks(TCanvas& canvas) const
{
    if (FTickStyle == tsNone) return;
    std::vector<Integer> positions { FMin };
    if (FTickStyle == tsAuto && FFrequency > 0)
        for (Int64 p = Int64 { FMin } + FFrequency; p < FMax; p += FFrequency) positions.push_back(static_cast<Integer>(p));
    positions.push_back(FMax);
    canvas.Brush().SetColor(clBtnText);
    canvas.Brush().SetStyle(bsSolid);
    const Integer below = ThumbTop() + FThumbLength + kTickGap;
    const Integer above = ThumbTop() - kTickGap - kTickLength;
    for (Integer position : positions) {
        const Integer pixel = PixelOf(position);
        if (FTickMarks != tmTopLeft) canvas.FillRect(Oriented(FOrientation, pixel, pixel + 1, below, below + kTickLength));
        if (FTickMarks != tmBottomRight) canvas.FillRect(Oriented(FOrientation, pixel, pixel + 1, above, above + kTickLength));
    }
}

void TTrackBar::PaintWindow(TCanvas& dc)
{
    dc.Brush().SetStyle(bsSolid);
    dc.Brush().SetColor(GetColor());
    dc.FillRect(GetClientRect());
    TRect channel = ChannelRect();
    Frame3D(dc, channel, clBtnShadow, clBtnHighlight, 1);
    dc.Brush().SetColor(clWindow);
    dc.FillRect(channel);
    if (FShowSelRange && FSelEnd > FSelStart) {
        const TRect inner = ChannelRect();
        const Integer from = PixelOf(std::clamp(FSelStart, FMin, FMax));
        const Integer to = PixelOf(std::clamp(FSelEnd, FMin, FMax));
        const Integer crossFrom = FOrientation == trHorizontal ? inner.Top + 1 : inner.Left + 1;
        const Integer crossTo = FOrientation == trHorizontal ? inner.Bottom - 1 : inner.Right - 1;
        dc.Brush().SetColor(clHighlight);
        dc.FillRect(Oriented(FOrientation, from, to + 1, crossFrom, crossTo));
    }
    PaintTicks(dc);
    if (FSliderVisible) DrawFrameControl(dc, ThumbRect(), DFC_BUTTON, DFCS_BUTTONPUSH | (GetEnabled() ? 0 : DFCS_INACTIVE));
    if (!Focused()) return;
    dc.Pen().SetStyle(psDot);
    dc.Pen().SetColor(clBtnText);
    dc.Brush().SetStyle(bsClear);
    dc.Rectangle(GetClientRect());
}
