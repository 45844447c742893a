#include "platform/ui/Controls.h"

#include "platform/ui/WindowPos.h"

#include <algorithm>

void TWinControl::SetBevelEdges(TBevelEdges value)
{
    if (value == FBevelEdges) return;
    FBevelEdges = value;
    FrameChanged();
}

void TWinControl::SetBevelInner(TBevelCut value)
{
    if (value == FBevelInner) return;
    FBevelInner = value;
    FrameChanged();
}

void TWinControl::SetBevelOuter(TBevelCut value)
{
    if (value == FBevelOuter) return;
    FBevelOuter = value;
    FrameChanged();
}

void TWinControl::SetBevelKind(TBevelKind value)
{
    if (value == FBevelKind) return;
    FBevelKind = value;
    FrameChanged();
}

void TWinControl::SetBevelWidth(TBevelWidth value)
{
    value = std::max(value, 1);
    if (value == FBevelWidth) return;
    FBevelWidth = value;
    FrameChanged();
}

Integer TWinControl::BevelExtent() const
{
    if (FBevelKind == bkNone) return 0;
    return (FBevelInner != bvNone ? FBevelWidth : 0) + (FBevelOuter != bvNone ? FBevelWidth : 0);
}

void TWinControl::SetCtl3D(bool value)
{
    if (value == FCtl3D) return;
    FCtl3D = value;
    FParentCtl3D = false;
    FrameChanged();
    Perform(CM_CTL3DCHANGED);
    NotifyControls(CM_PARENTCTL3DCHANGED);
}

void TWinControl::SetParentCtl3D(bool value)
{
    if (value == FParentCtl3D) return;
    FParentCtl3D = value;
    if (value && GetParent()) Perform(CM_PARENTCTL3DCHANGED);
}

void TWinControl::CMParentCtl3DChanged(TMessage&)
{
    if (!FParentCtl3D || !GetParent()) return;
    SetCtl3D(GetParent()->GetCtl3D());
    FParentCtl3D = true;
}

void TWinControl::FrameChanged()
{
    if (HandleAllocated())
        SetWindowPos(FHandle, 0, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
