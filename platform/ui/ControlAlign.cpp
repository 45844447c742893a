#include "platform/ui/Controls.h"

#include <algorithm>
#include <vector>

namespace {

// The sides in the order they take their part of the client area.
constexpr TAlign kAlignOrder[] = { alTop, alBottom, alLeft, alRight, alClient };

// Whether A stands before B on its side: nearer to the side's edge.
bool StandsBefore(const TControl& a, const TControl& b, TAlign align)
{
    switch (align) {
    case alTop: return a.GetTop() < b.GetTop();
    case alBottom: return a.GetTop() + a.GetHeight() > b.GetTop() + b.GetHeight();
    case alLeft: return a.GetLeft() < b.GetLeft();
    case alRight: return a.GetLeft() + a.GetWidth() > b.GetLeft() + b.GetWidth();
    default: return false;
    }
}

// The visible children on one side, nearest the edge first; the child that
// asked goes before those it ties with.
std::vector<TControl*> ControlsOnSide(const TWinControl& parent, TAlign align, const TControl* asking)
{
    std::vector<TControl*> side;
    for (Integer i = 0; i < parent.ControlCount(); ++i)
        if (TControl* child = parent.Controls(i); child->GetAlign() == align && child->GetVisible()) side.push_back(child);
    std::ranges::stable_sort(side, [align, asking](const TControl* a, const TControl* b) {
        if (StandsBefore(*a, *b, align)) return true;
        return a == asking && !StandsBefore(*b, *a, align);
    });
    return side;
}

// Puts the control along its side of Rect and takes its part off Rect.
void Place(TControl& control, TRect& rect)
{
    const Integer width = std::max(rect.Width(), 0);
    const Integer height = std::max(rect.Height(), 0);
    switch (control.GetAlign()) {
    case alTop:
        control.SetBounds(rect.Left, rect.Top, width, control.GetHeight());
        rect.Top += control.GetHeight();
        return;
    case alBottom:
        control.SetBounds(rect.Left, rect.Bottom - control.GetHeight(), width, control.GetHeight());
        rect.Bottom -= control.GetHeight();
        return;
    case alLeft:
        control.SetBounds(rect.Left, rect.Top, control.GetWidth(), height);
        rect.Left += control.GetWidth();
        return;
    case alRight:
        control.SetBounds(rect.Right - control.GetWidth(), rect.Top, control.GetWidth(), height);
        rect.Right -= control.GetWidth();
        return;
    case alClient: control.SetBounds(rect.Left, rect.Top, width, height); return;
    case alNone: return;
    }
}

} // namespace

void TControl::SetAlign(TAlign value)
{
    if (value == FAlign) return;
    const TAlign old = FAlign;
    FAlign = value;
    // Leaving the sides, the control keeps the bounds alignment gave it.
    if (value == alNone) KeepAnchorReference();
    if (old != alNone || value != alNone) RequestAlign();
}

void TControl::RequestAlign()
{
    if (FParent) FParent->AlignControl(this);
}

void TWinControl::DisableAlign() { ++FAlignLevel; }

void TWinControl::EnableAlign()
{
    if (FAlignLevel == 0) return;
    if (--FAlignLevel == 0 && FAlignPending) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* control)
{
    if (IsDestroying()) return;
    if (FAlignLevel != 0 || IsLoading()) {
        FAlignPending = true;
        return;
    }
    FAlignPending = false;
    DisableAlign();
    TRect rect = GetClientRect();
    AlignControls(control, rect);
    // What the placing asked for again is already done.
    FAlignPending = false;
    --FAlignLevel;
}

void TWinControl::AlignControls(TControl* control, TRect& rect)
{
    for (TAlign align : kAlignOrder)
        for (TControl* child : ControlsOnSide(*this, align, control)) Place(*child, rect);
}

void TWinControl::Loaded()
{
    inherited::Loaded();
    Realign();
}
