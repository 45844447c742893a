/*
 * Finds where a dragged control may dock and moves it there. FindDockSite walks up the parents
 * from the control under the point to the first windowed dock site. DockOver lets the site's
 * handler refuse, and DockDrop reparents and places the control. Finished on the drag object then
 * reports the end to the dragged control.
 */
#include "platform/ui/DragObject.h"
#include "platform/ui/DragSession.h"

KELVO_DEFINE_CLASS(TDragDockObject, TBaseDragControlObject)

TCursor TDragDockObject::GetDragCursor(bool accepted, Integer, Integer) { return accepted ? crDefault : crNoDrop; }

// The last argument is ignored; the end is reported to the dragged control with the target and the
// point.
void TDragDockObject::Finished(TObject* target, Integer x, Integer y, bool) { Control->DoEndDock(target, x, y); }

TWinControl* FindDockSite(TPoint pos, const TControl& control)
{
    for (TControl* under = FindDragTarget(pos, false); under; under = under->GetParent()) {
        // Reaching the dragged control itself means the point is over it or its children, so there
        // is no site.
        if (under == &control) return nullptr;
        auto* site = As<TWinControl>(under);
        if (site && site->DockSite) {
            // A site inside the dragged control cannot take it.
            for (const TControl* above = site; above; above = above->GetParent())
                if (above == &control) return nullptr;
            return site;
        }
    }
    return nullptr;
}

void TControl::DoStartDock(TDragDockObject*& dragObject)
{
    if (OnStartDock) OnStartDock(this, dragObject);
}

void TControl::DoEndDock(TObject* target, Integer x, Integer y)
{
    if (OnEndDock) OnEndDock(this, target, x, y);
}

void TWinControl::DockOver(TDragDockObject* source, Integer x, Integer y, TDragState state, bool& accept)
{
    // Acceptance starts as true, so only an OnDockOver handler can refuse.
    accept = true;
    if (OnDockOver) OnDockOver(this, source, x, y, state, accept);
}

void TWinControl::DockDrop(TDragDockObject* source, Integer x, Integer y)
{
    TControl& control = *source->Control;
    // DockRect's corner is a screen point; here it becomes the control's new top left in this
    // site's client coordinates.
    const TPoint topLeft = ScreenToClient(source->DockRect.TopLeft());
    // Alignment is held off while the parent, bounds and align change, so the site realigns once
    // in EnableAlign and not after each step.
    DisableAlign();
    control.SetParent(this);
    control.SetBounds(topLeft.X, topLeft.Y, control.GetWidth(), control.GetHeight());
    if (source->DropAlign != alNone) control.SetAlign(source->DropAlign);
    EnableAlign();
    if (OnDockDrop) OnDockDrop(this, source, x, y);
}
