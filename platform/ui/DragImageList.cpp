#include "platform/ui/DragImageList.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DisplayBackend.h"
#include "platform/ui/RectMath.h"
#include "platform/ui/WindowStacking.h"

namespace {

struct TShownImage {
    TDragImageList* List { nullptr };
    bool Hidden { false };
};

TShownImage& Shown()
{
    static TShownImage shown;
    return shown;
}

// The windows the picture covers are presented anew, with or without it.
void RepresentWindowsUnder(const TRect& area)
{
    for (TWinControl* window : TopLevelWindowsBottomUp()) {
        TRect bounds, common;
        if (GetWindowRect(window->GetHandle(), bounds) && IntersectRect(common, bounds, area))
            NoteWindowPainted(window->GetHandle());
    }
}

} // namespace

KELVO_DEFINE_CLASS(TDragImageList, TImageList)

TDragImageList::~TDragImageList() { EndDrag(); }

bool TDragImageList::SetDragImage(Integer index, Integer hotSpotX, Integer hotSpotY)
{
    if (index < 0 || index >= Count()) return false;
    const TRect before = DragImageRect();
    FDragIndex = index;
    FHotSpot = { hotSpotX, hotSpotY };
    Moved(before);
    return true;
}

void TDragImageList::BeginDrag(TPoint pos)
{
    if (TDragImageList* other = Shown().List; other && other != this) other->EndDrag();
    const TRect before = DragImageRect();
    FPos = pos;
    Shown() = { this, false };
    Moved(before);
}

void TDragImageList::DragMove(TPoint pos)
{
    if (!Dragging() || pos == FPos) return;
    const TRect before = DragImageRect();
    FPos = pos;
    Moved(before);
}

void TDragImageList::EndDrag()
{
    if (!Dragging()) return;
    Shown() = {};
    Moved(DragImageRect());
}

void TDragImageList::HideDragImage()
{
    if (!Dragging() || Shown().Hidden) return;
    Shown().Hidden = true;
    Moved(DragImageRect());
}

void TDragImageList::ShowDragImage()
{
    if (!Dragging() || !Shown().Hidden) return;
    Shown().Hidden = false;
    Moved(DragImageRect());
}

bool TDragImageList::Dragging() const { return Shown().List == this; }

TRect TDragImageList::DragImageRect() const
{
    return Bounds(FPos.X - FHotSpot.X, FPos.Y - FHotSpot.Y, GetWidth(), GetHeight());
}

void TDragImageList::Moved(const TRect& before) const
{
    RepresentWindowsUnder(before);
    if (Dragging()) RepresentWindowsUnder(DragImageRect());
}

const TDragImageList* ShownDragImage()
{
    const TShownImage& shown = Shown();
    return shown.Hidden ? nullptr : shown.List;
}
