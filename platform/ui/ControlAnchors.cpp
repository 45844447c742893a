/*
 * Makes an unaligned control follow its parent's size by its anchors. KeepAnchorReference records
 * the control's bounds and the parent's size. FollowAnchors then recomputes both axes from that
 * reference and from how much the parent has grown since.
 */
#include "platform/ui/Controls.h"

namespace {

// One axis: the new start and length for a parent that grew by Delta.
void FollowAxis(bool nearSide, bool farSide, Integer delta, Integer& start, Integer& length)
{
    // Both sides anchored stretches the length, only the far side moves the start, and neither
    // side centres by moving half the growth; only the near side leaves both alone. Example: delta
    // 10 with no anchor on the axis moves start by 5.
    if (nearSide && farSide)
        length += delta;
    else if (farSide)
        start += delta;
    else if (!nearSide)
        start += delta / 2;
}

} // namespace

void TControl::SetAnchors(TAnchors value)
{
    if (value == FAnchors) return;
    FAnchors = value;
    KeepAnchorReference();
}

void TControl::KeepAnchorReference()
{
    FAnchorBounds = GetBoundsRect();
    FAnchorParentSize = FParent ? TSize { FParent->GetWidth(), FParent->GetHeight() } : TSize {};
}

void TControl::FollowAnchors()
{
    // Alignment places an aligned control, whatever its anchors.
    if (!FParent || FAlign != alNone || FAnchors == TAnchors { akLeft, akTop }) return;
    // Each pass starts from the recorded reference, not the current bounds, so the halved delta's
    // rounding never adds up over repeated resizes.
    Integer left = FAnchorBounds.Left, width = FAnchorBounds.Width();
    Integer top = FAnchorBounds.Top, height = FAnchorBounds.Height();
    FollowAxis(FAnchors.Contains(akLeft), FAnchors.Contains(akRight), FParent->GetWidth() - FAnchorParentSize.cx, left, width);
    FollowAxis(FAnchors.Contains(akTop), FAnchors.Contains(akBottom), FParent->GetHeight() - FAnchorParentSize.cy, top, height);
    FFollowingAnchors = true;
    SetBounds(left, top, width, height);
    FFollowingAnchors = false;
}
