#include "platform/ui/Controls.h"

#include "platform/classes/PublishedProperties.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/DragSession.h"
#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"
#include "platform/ui/WindowStacking.h"

#include <algorithm>

namespace {

const TPublishedProperties& SizeConstraintsProperties()
{
    static const TPublishedProperties properties { {
        Property(u"MaxHeight", &TSizeConstraints::GetMaxHeight, &TSizeConstraints::SetMaxHeight).WithDefault(0),
        Property(u"MaxWidth", &TSizeConstraints::GetMaxWidth, &TSizeConstraints::SetMaxWidth).WithDefault(0),
        Property(u"MinHeight", &TSizeConstraints::GetMinHeight, &TSizeConstraints::SetMinHeight).WithDefault(0),
        Property(u"MinWidth", &TSizeConstraints::GetMinWidth, &TSizeConstraints::SetMinWidth).WithDefault(0),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TSizeConstraints, TPersistent, SizeConstraintsProperties)
// TControl's class info, with its published properties, is in ControlStreaming.cpp.

// --- TSizeConstraints

void TSizeConstraints::SetMinWidth(Integer value) { SetLimit(value, &TSizeConstraints::FMinWidth, &TSizeConstraints::FMaxWidth, true); }
void TSizeConstraints::SetMaxWidth(Integer value) { SetLimit(value, &TSizeConstraints::FMaxWidth, &TSizeConstraints::FMinWidth, false); }
void TSizeConstraints::SetMinHeight(Integer value) { SetLimit(value, &TSizeConstraints::FMinHeight, &TSizeConstraints::FMaxHeight, true); }
void TSizeConstraints::SetMaxHeight(Integer value) { SetLimit(value, &TSizeConstraints::FMaxHeight, &TSizeConstraints::FMinHeight, false); }

void TSizeConstraints::SetLimit(Integer value, Integer TSizeConstraints::*own, Integer TSizeConstraints::*partner, bool ownIsMinimum)
{
    if (value < 0)
        throw ERangeError(u"Size constraint " + IntToStr(value) + u" is out of range");
    if (this->*own == value)
        return;
    this->*own = value;
    Integer& other = this->*partner;
    if (ownIsMinimum ? (other > 0 && value > other) : (value > 0 && value < other))
        other = value;
    Change();
}

Integer TSizeConstraints::ConstrainWidth(Integer width) const
{
    if (FMinWidth > 0 && width < FMinWidth) return FMinWidth;
    if (FMaxWidth > 0 && width > FMaxWidth) return FMaxWidth;
    return width;
}

Integer TSizeConstraints::ConstrainHeight(Integer height) const
{
    if (FMinHeight > 0 && height < FMinHeight) return FMinHeight;
    if (FMaxHeight > 0 && height > FMaxHeight) return FMaxHeight;
    return height;
}

void TSizeConstraints::Change()
{
    if (FControl) FControl->ConstraintsChanged();
}

// --- TControl

TControl::TControl(TComponent* owner)
    : TComponent(owner), WindowProc([this](TMessage& message) { WndProc(message); }),
      FConstraints(std::make_unique<TSizeConstraints>(this)), FFont(std::make_unique<TFont>())
{
    FFont->OnChange = [this](TObject*) { FontChanged(); };
}

TControl::~TControl()
{
    DragControlGone(*this);
    // No one may reach the control through the capture after it is gone.
    ForgetCaptureControl(this);
    InvalidateParentArea(GetBoundsRect());
    if (FParent) FParent->RemoveChild(this);
    FParent = nullptr;
}

const TMessageMap& TControl::MessageMap()
{
    static const TMessageMap map { nullptr, {
        On<&TControl::WMMouse>(WM_MOUSEMOVE),
        On<&TControl::WMMouse>(WM_LBUTTONDOWN),
        On<&TControl::WMMouse>(WM_LBUTTONUP),
        On<&TControl::WMMouse>(WM_LBUTTONDBLCLK),
        On<&TControl::WMMouse>(WM_RBUTTONDOWN),
        On<&TControl::WMMouse>(WM_RBUTTONUP),
        On<&TControl::WMMouse>(WM_RBUTTONDBLCLK),
        On<&TControl::WMMouse>(WM_MBUTTONDOWN),
        On<&TControl::WMMouse>(WM_MBUTTONUP),
        On<&TControl::WMMouse>(WM_MBUTTONDBLCLK),
        On<&TControl::WMMouseWheel>(WM_MOUSEWHEEL),
        On<&TControl::CMMouseWheel>(CM_MOUSEWHEEL),
        On<&TControl::CMHitTest>(CM_HITTEST),
        On<&TControl::CMParentFontChanged>(CM_PARENTFONTCHANGED),
        On<&TControl::CMParentColorChanged>(CM_PARENTCOLORCHANGED),
        On<&TControl::CMParentShowHintChanged>(CM_PARENTSHOWHINTCHANGED),
        On<&TControl::CMBiDiModeChanged>(CM_BIDIMODECHANGED),
        On<&TControl::CMParentBiDiModeChanged>(CM_PARENTBIDIMODECHANGED),
        On<&TControl::WMContextMenu>(WM_CONTEXTMENU),
    } };
    return map;
}

LRESULT TControl::Perform(Cardinal msg, WPARAM wParam, LPARAM lParam)
{
    TMessage message { msg, wParam, lParam, 0 };
    // A copy, so a handler may replace WindowProc while it runs.
    const TWndMethod procedure = WindowProc;
    if (procedure) procedure(message);
    return message.Result;
}

void TControl::WndProc(TMessage& message)
{
    if (DragSessionTakesMessage(*this, message)) return;
    // An automatic drag takes the press: the control never sees it.
    const bool press = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK;
    if (press && DragMode == dmAutomatic && !IsDesigning()) return BeginDrag(Mouse().DragImmediate, Mouse().DragThreshold);
    TrackMouseState(message);
    Dispatch(message);
}

void TControl::Dispatch(TMessage& message) { DispatchInherited(GetMessageMap(), message); }

void TControl::DispatchInherited(const TMessageMap& map, TMessage& message)
{
    if (TMessageHandler handler = map.Find(message.Msg))
        handler(*this, message);
    else
        DefaultHandler(message);
}

void TControl::DefaultHandler(TMessage&) {}

void TControl::SetBounds(Integer left, Integer top, Integer width, Integer height)
{
    // The minimums hold at once; the maximums cut only after Resize, so that OnResize
    // sees the size that was asked for.
    width = std::max(FConstraints->AtLeastMinWidth(width), 0);
    height = std::max(FConstraints->AtLeastMinHeight(height), 0);
    const bool moved = left != FLeft || top != FTop;
    const bool resized = width != FWidth || height != FHeight;
    if (moved || resized) InvalidateParentArea(GetBoundsRect());
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (!FFollowingAnchors) KeepAnchorReference();
    if (moved || resized) {
        InvalidateParentArea(GetBoundsRect());
        BoundsChanged(moved, resized);
        if (FAlign != alNone) RequestAlign();
    }
    if (resized) Resize();
    const Integer cutWidth = FConstraints->ConstrainWidth(FWidth);
    const Integer cutHeight = FConstraints->ConstrainHeight(FHeight);
    if (cutWidth != FWidth || cutHeight != FHeight) SetBounds(FLeft, FTop, cutWidth, cutHeight);
}

void TControl::BoundsChanged(bool, bool) {}

void TControl::Resize()
{
    if (OnResize) OnResize(this);
}

TPoint TControl::ClientOrigin() const
{
    TPoint origin;
    for (const TControl* c = this; c; c = c->GetParent()) {
        const TFrameInsets frame = WindowFrame(*c);
        origin.X += c->GetLeft() + frame.Left;
        origin.Y += c->GetTop() + frame.Top;
    }
    return origin;
}

TPoint TControl::ClientToScreen(TPoint point) const
{
    const TPoint origin = ClientOrigin();
    return { point.X + origin.X, point.Y + origin.Y };
}

TPoint TControl::ScreenToClient(TPoint point) const
{
    const TPoint origin = ClientOrigin();
    return { point.X - origin.X, point.Y - origin.Y };
}

void TControl::BringToFront()
{
    if (!FParent) {
        if (auto* window = As<TWinControl>(this); window && window->HandleAllocated()) RaiseTopLevelWindow(window->GetHandle());
        return;
    }
    auto& siblings = FParent->FControls;
    std::erase(siblings, this);
    siblings.push_back(this);
    InvalidateParentArea(GetBoundsRect());
}

void TControl::SendToBack()
{
    if (!FParent) {
        if (auto* window = As<TWinControl>(this); window && window->HandleAllocated()) LowerTopLevelWindow(window->GetHandle());
        return;
    }
    auto& siblings = FParent->FControls;
    std::erase(siblings, this);
    siblings.insert(siblings.begin(), this);
    InvalidateParentArea(GetBoundsRect());
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent) return;
    for (const TControl* above = parent; above; above = above->GetParent())
        if (above == this)
            throw EInvalidOperation(u"A control cannot have itself or one of its children as its parent");
    // The window belongs to the old parent's window; the new parent makes another.
    if (auto* window = As<TWinControl>(this); window && window->HandleAllocated()) window->DestroyHandle();
    InvalidateParentArea(GetBoundsRect());
    if (FParent) FParent->RemoveChild(this);
    FParent = parent;
    if (!FParent) return;
    FParent->InsertChild(this);
    KeepAnchorReference();
    InvalidateParentArea(GetBoundsRect());
    // The new parent's font, colour and hint setting reach what follows them.
    Perform(CM_PARENTCOLORCHANGED);
    Perform(CM_PARENTFONTCHANGED);
    Perform(CM_PARENTSHOWHINTCHANGED);
    Perform(CM_PARENTCTL3DCHANGED);
    if (FAlign != alNone) RequestAlign();
}

void TControl::Show()
{
    if (FParent) FParent->ShowControl(this);
    SetVisible(true);
}

void TWinControl::ShowControl(TControl*)
{
    if (GetParent()) GetParent()->ShowControl(this);
}

void TControl::SetVisible(bool value)
{
    if (value == FVisible) return;
    FVisible = value;
    VisibleChanged();
    // A window shown again paints afresh; a windowless control's area of the
    // parent changes either way.
    if (auto* window = As<TWinControl>(this); window && value && window->HandleAllocated())
        InvalidateWindow(window->GetHandle());
    InvalidateParentArea(GetBoundsRect());
    Perform(CM_VISIBLECHANGED, value ? 1 : 0);
    if (FAlign != alNone) RequestAlign();
}

void TControl::SetEnabled(bool value)
{
    if (value == FEnabled) return;
    FEnabled = value;
    EnabledChanged();
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const String& value)
{
    if (value == FText) return;
    FText = value;
    // A caption bar shows the text; other frames (bevels, scroll bars) do not.
    if (auto* window = As<TWinControl>(this); window && window->HandleAllocated()) {
        const HWND handle = window->GetHandle();
        if ((Cardinal(GetWindowLongW(handle, GWL_STYLE)) & WS_CAPTION) == WS_CAPTION) InvalidateFrame(handle);
    }
    Perform(CM_TEXTCHANGED);
}
