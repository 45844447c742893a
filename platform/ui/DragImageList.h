#pragma once

#include "platform/graphics/ImageList.h"
#include "platform/rtl/Geometry.h"

// The pictures a drag carries under the mouse: one image of the list, with the
// point of it (the hot spot) that sits at the mouse. While a drag shows it, the
// screen's picture (ScreenImage.h) has it above every window, and the display
// presents the windows it covers again, so a display shows it over the
// program's windows (not over the desktop between them). One drag image shows
// at a time.
class TDragImageList : public TImageList {
    KELVO_CLASS(TDragImageList, TImageList)

    explicit TDragImageList(TComponent* owner) : TImageList(owner) {}
    TDragImageList(TComponent* owner, Integer width, Integer height) : TImageList(owner, width, height) {}
    // Takes a picture that shows off the screen.
    ~TDragImageList() override;

    // The image to drag and its hot spot; False (nothing changed) for an index
    // outside the list.
    bool SetDragImage(Integer index, Integer hotSpotX, Integer hotSpotY);
    Integer DragIndex() const { return FDragIndex; }
    TPoint GetHotSpot() const { return FHotSpot; }

    // A drag shows the picture with the hot spot at Pos (screen coordinates),
    // moves it, and takes it away; another list's picture goes when this one
    // begins. Hide and Show keep the position.
    void BeginDrag(TPoint pos);
    void DragMove(TPoint pos);
    void EndDrag();
    void HideDragImage();
    void ShowDragImage();
    bool Dragging() const;
    // The picture's rectangle on the screen.
    TRect DragImageRect() const;

private:
    // The picture moves from Before to where it is now (or comes, or goes).
    void Moved(const TRect& before) const;

    Integer FDragIndex { 0 };
    TPoint FHotSpot;
    TPoint FPos;
};

// The drag image on the screen now, nullptr for none.
const TDragImageList* ShownDragImage();
