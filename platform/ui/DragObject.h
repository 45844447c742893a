#pragma once

#include "platform/classes/Object.h"
#include "platform/ui/Controls.h"

class TDragImageList;

// What is being dragged. A control's OnStartDrag may make one of its own; the
// drag frees it when it ends only when the control made it.
class TDragObject : public TObject {
    KELVO_CLASS(TDragObject, TObject)

    TDragObject() = default;

    // The mouse on the screen, and the control under it with the mouse in its
    // client coordinates (nullptr while it is over none).
    TPoint DragPos;
    TControl* DragTarget { nullptr };
    TPoint DragTargetPos;
    // Set when the drag ended with a release rather than a cancel.
    bool Dropped { false };
    // Set while the drag is ending.
    bool Cancelling { false };

    // The pictures the mouse carries; nullptr for none.
    virtual TDragImageList* GetDragImages() { return nullptr; }
    // The cursor over a target that accepts the drop, or refuses it.
    virtual TCursor GetDragCursor(bool accepted, Integer x, Integer y);
    // The drag ended on Target (nullptr and 0, 0 when nothing took it).
    virtual void Finished(TObject* target, Integer x, Integer y, bool accepted);
};

// A drag that a control started.
class TBaseDragControlObject : public TDragObject {
    KELVO_CLASS(TBaseDragControlObject, TDragObject)

    explicit TBaseDragControlObject(TControl* control) : Control(control) {}

    TControl* Control;
};

// The drag object a control makes when its OnStartDrag makes none: the
// control's own cursor and drag images, and its OnEndDrag at the end.
class TDragControlObject : public TBaseDragControlObject {
    KELVO_CLASS(TDragControlObject, TBaseDragControlObject)

    explicit TDragControlObject(TControl* control) : TBaseDragControlObject(control) {}

    TDragImageList* GetDragImages() override;
    TCursor GetDragCursor(bool accepted, Integer x, Integer y) override;
    void Finished(TObject* target, Integer x, Integer y, bool accepted) override;
};

// A control dragged to be docked into a dock site.
class TDragDockObject : public TBaseDragControlObject {
    KELVO_CLASS(TDragDockObject, TBaseDragControlObject)

    explicit TDragDockObject(TControl* control) : TBaseDragControlObject(control) {}

    // The dock site under the mouse that accepts the control; nullptr for none.
    TWinControl* DockTarget() const { return As<TWinControl>(DragTarget); }
    // Where the control would land, on the screen: its size, held where the
    // mouse took it.
    TRect DockRect;
    // The Align the control takes in the site, as the site's OnDockOver may set
    // it; alNone keeps the control's own.
    TAlign DropAlign { alNone };

    TCursor GetDragCursor(bool accepted, Integer x, Integer y) override;
    // OnEndDock of the control.
    void Finished(TObject* target, Integer x, Integer y, bool accepted) override;
};

// The drag under way, nullptr when there is none.
TDragObject* DragObject();
// The control being dragged, nullptr when there is none.
TControl* DragControl();
// Ends the drag under way, if any, without a drop.
void CancelDrag();
// The control under a screen point that a drag would go to: the topmost visible
// one, windowless children included; disabled ones only with AllowDisabled.
TControl* FindDragTarget(TPoint pos, bool allowDisabled);
