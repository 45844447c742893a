#include "platform/ui/Controls.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TSizeConstraints, TPersistent)
KELVO_DEFINE_CLASS(TControl, TComponent)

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
      FConstraints(std::make_unique<TSizeConstraints>(this))
{
}

TControl::~TControl()
{
    if (FParent) FParent->RemoveChild(this);
    FParent = nullptr;
}

const TMessageMap& TControl::MessageMap()
{
    static const TMessageMap map { nullptr, {} };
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

void TControl::WndProc(TMessage& message) { Dispatch(message); }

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
    width = std::max(FConstraints->ConstrainWidth(width), 0);
    height = std::max(FConstraints->ConstrainHeight(height), 0);
    const bool moved = left != FLeft || top != FTop;
    const bool resized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (moved || resized) BoundsChanged(moved, resized);
    if (resized) Resize();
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
        origin.X += c->GetLeft();
        origin.Y += c->GetTop();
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
    if (!FParent) return;
    auto& siblings = FParent->FControls;
    std::erase(siblings, this);
    siblings.push_back(this);
}

void TControl::SendToBack()
{
    if (!FParent) return;
    auto& siblings = FParent->FControls;
    std::erase(siblings, this);
    siblings.insert(siblings.begin(), this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent) return;
    for (const TControl* above = parent; above; above = above->GetParent())
        if (above == this)
            throw EInvalidOperation(u"A control cannot have itself or one of its children as its parent");
    // The window belongs to the old parent's window; the new parent makes another.
    if (auto* window = As<TWinControl>(this); window && window->HandleAllocated()) window->DestroyHandle();
    if (FParent) FParent->RemoveChild(this);
    FParent = parent;
    if (FParent) FParent->InsertChild(this);
}

void TControl::SetVisible(bool value)
{
    if (value == FVisible) return;
    FVisible = value;
    VisibleChanged();
    Perform(CM_VISIBLECHANGED, value ? 1 : 0);
}

void TControl::Click()
{
    if (OnClick) OnClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    if (OnMouseDown) OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, Integer x, Integer y)
{
    if (OnMouseMove) OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y)
{
    if (OnMouseUp) OnMouseUp(this, button, shift, x, y);
}

void TControl::SetEnabled(bool value)
{
    if (value == FEnabled) return;
    FEnabled = value;
    Perform(CM_ENABLEDCHANGED);
}

void TControl::SetText(const String& value)
{
    if (value == FText) return;
    FText = value;
    Perform(CM_TEXTCHANGED);
}
