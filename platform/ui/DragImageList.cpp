#include "platform/ui/DragImageList.h"

namespace {

struct TShownImage {
    TDragImageList* List { nullptr };
    bool Hidden { false };
    TDragImageListener Listener { nullptr };
};

TShownImage& Shown()
{
    static TShownImage shown;
    return shown;
}

void Changed()
{
    if (Shown().Listener) Shown().Listener();
}

} // namespace

KELVO_DEFINE_CLASS(TDragImageList, TImageList)

TDragImageList::~TDragImageList() { EndDrag(); }

bool TDragImageList::SetDragImage(Integer index, Integer hotSpotX, Integer hotSpotY)
{
    if (index < 0 || index >= Count()) return false;
    FDragIndex = index;
    FHotSpot = { hotSpotX, hotSpotY };
    if (Dragging()) Changed();
    return true;
}

void TDragImageList::BeginDrag(TPoint pos)
{
    FPos = pos;
    Shown().List = this;
    Shown().Hidden = false;
    Changed();
}

void TDragImageList::DragMove(TPoint pos)
{
    if (!Dragging() || pos == FPos) return;
    FPos = pos;
    if (!Shown().Hidden) Changed();
}

void TDragImageList::EndDrag()
{
    if (!Dragging()) return;
    Shown() = { nullptr, false, Shown().Listener };
    Changed();
}

void TDragImageList::HideDragImage()
{
    if (!Dragging() || Shown().Hidden) return;
    Shown().Hidden = true;
    Changed();
}

void TDragImageList::ShowDragImage()
{
    if (!Dragging() || !Shown().Hidden) return;
    Shown().Hidden = false;
    Changed();
}

bool TDragImageList::Dragging() const { return Shown().List == this; }

TRect TDragImageList::DragImageRect() const
{
    return Bounds(FPos.X - FHotSpot.X, FPos.Y - FHotSpot.Y, GetWidth(), GetHeight());
}

const TDragImageList* ShownDragImage()
{
    const TShownImage& shown = Shown();
    return shown.Hidden ? nullptr : shown.List;
}

void SetDragImageListener(TDragImageListener listener) { Shown().Listener = listener; }
