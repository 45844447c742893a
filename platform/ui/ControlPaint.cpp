/*
 * Works out a control's client size and invalidates windowless controls, which paint in their
 * parent's window.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/NonClient.h"
#include "platform/ui/Painting.h"

#include <algorithm>

TRect TControl::GetClientRect() const
{
    const TFrameInsets frame = WindowFrame(*this);
    // The bounds less the frame insets from WindowFrame, clamped at zero, so a control smaller
    // than its frame gets an empty rect.
    return Rect(0, 0, std::max(FWidth - frame.Left - frame.Right, 0), std::max(FHeight - frame.Top - frame.Bottom, 0));
}

void TControl::Invalidate() { InvalidateParentArea(GetBoundsRect()); }

void TControl::Update()
{
    if (FParent) FParent->Update();
}

void TControl::Repaint()
{
    Invalidate();
    Update();
}

void TControl::InvalidateParentArea(const TRect& bounds) const
{
    // Windowed controls, and controls whose parent has no window yet, invalidate nothing here;
    // otherwise the bounds are invalidated in the parent's window with the background erased.
    if (As<TWinControl>(this) || !FParent || !FParent->HandleAllocated()) return;
    InvalidateRect(FParent->GetHandle(), &bounds, true);
}
