/*
 * Appends to a class's published list the inherited properties and events each kind of control
 * shows, by name, through PublishControlProperties.
 */
#include "platform/stdctrls/KindProperties.h"

#include "platform/ui/ControlProperties.h"

void PublishGraphicControlKind(std::vector<TPropertyInfo>& list)
{
    PublishControlProperties(list,
        { u"DragCursor", u"DragKind", u"DragMode", u"OnClick", u"OnDblClick", u"OnContextPopup", u"OnDragDrop",
          u"OnDragOver", u"OnEndDock", u"OnEndDrag", u"OnStartDock", u"OnStartDrag", u"OnMouseDown",
          u"OnMouseMove", u"OnMouseUp" });
}

void PublishTextControlKind(std::vector<TPropertyInfo>& list)
{
    // The graphic list plus OnEnter, OnExit and the three key events.
    PublishControlProperties(list,
        { u"DragCursor", u"DragKind", u"DragMode", u"OnClick", u"OnDblClick", u"OnContextPopup", u"OnDragDrop",
          u"OnDragOver", u"OnEndDock", u"OnEndDrag", u"OnStartDock", u"OnStartDrag", u"OnEnter", u"OnExit",
          u"OnKeyDown", u"OnKeyPress", u"OnKeyUp", u"OnMouseDown", u"OnMouseMove", u"OnMouseUp" });
}
