#include "platform/ui/Controls.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TSizeConstraints, TPersistent)
KELVO_DEFINE_CLASS(TControl, TComponent)
KELVO_DEFINE_CLASS(TWinControl, TControl)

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
    : TComponent(owner), FConstraints(std::make_unique<TSizeConstraints>(this))
{
}

TControl::~TControl()
{
    if (FParent) FParent->RemoveChild(this);
    FParent = nullptr;
}

void TControl::SetBounds(Integer left, Integer top, Integer width, Integer height)
{
    width = std::max(FConstraints->ConstrainWidth(width), 0);
    height = std::max(FConstraints->ConstrainHeight(height), 0);
    const bool resized = width != FWidth || height != FHeight;
    FLeft = left;
    FTop = top;
    FWidth = width;
    FHeight = height;
    if (resized) Resize();
}

void TControl::Resize()
{
    if (OnResize) OnResize(this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent) return;
    for (const TControl* above = parent; above; above = above->GetParent())
        if (above == this)
            throw EInvalidOperation(u"A control cannot have itself or one of its children as its parent");
    if (FParent) FParent->RemoveChild(this);
    FParent = parent;
    if (FParent) FParent->InsertChild(this);
}

void TControl::SetVisible(bool value)
{
    if (value == FVisible) return;
    FVisible = value;
    VisibleChanged();
}

// --- TWinControl

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    DestroyChildren();
}

TControl* TWinControl::Controls(Integer index) const
{
    if (index < 0 || index >= ControlCount())
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FControls[static_cast<std::size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* current = control; current; current = current->GetParent())
        if (current == this) return true;
    return false;
}

void TWinControl::DestroyChildren()
{
    Destroying();
    // Each child leaves the list in its own destructor.
    while (!FControls.empty())
        delete FControls.back();
    DestroyComponents();
}

void TWinControl::RemoveChild(TControl* control)
{
    auto it = std::find(FControls.begin(), FControls.end(), control);
    if (it != FControls.end()) FControls.erase(it);
}
