#pragma once

#include "platform/classes/PublishedEvents.h"
#include "platform/ui/Controls.h"

#include <initializer_list>
#include <vector>

// The appearance properties of TControl that a published class lists among its
// own: Color, Font and BiDiMode (each stored only while it is not the
// parent's), ParentColor, ParentFont, ParentShowHint and ParentBiDiMode.
std::vector<TPropertyInfo> ControlAppearanceProperties();

// The properties and events that TControl and TWinControl keep for their
// descendants to publish: Action, Align, DockSite, DragCursor, DragKind, DragMode,
// ImeMode, ImeName, ParentCtl3D, OnContextPopup, OnDockDrop, OnDockOver,
// OnDragDrop, OnDragOver, OnEndDock, OnEndDrag, OnStartDock, OnStartDrag,
// OnResize, OnClick, OnDblClick, the mouse events, OnEnter, OnExit and the key events. A
// class names those it publishes, in its declaration order, and they are
// appended to List; a name not among them raises EPropertyError.
void PublishControlProperties(std::vector<TPropertyInfo>& list, std::initializer_list<StringView> names);

// A control text published under a name it is not stored by: Caption where
// resources store Text, or the other way round.
inline bool NeverStoredControlText(const TPersistent&) { return false; }

// OnEnter, OnExit and the key events, in that order, over the method-name
// members of C.
template <typename C>
void AddEntryEvents(std::vector<TPropertyInfo>& list)
{
    list.push_back(EventProperty<C>(u"OnEnter", &TWinControl::OnEnter, &C::OnEnterMethod));
    list.push_back(EventProperty<C>(u"OnExit", &TWinControl::OnExit, &C::OnExitMethod));
    list.push_back(TypedEventProperty(u"OnKeyDown", static_cast<TKeyEvent C::*>(&TWinControl::OnKeyDown), &C::OnKeyDownMethod));
    list.push_back(TypedEventProperty(u"OnKeyPress", static_cast<TKeyPressEvent C::*>(&TWinControl::OnKeyPress), &C::OnKeyPressMethod));
    list.push_back(TypedEventProperty(u"OnKeyUp", static_cast<TKeyEvent C::*>(&TWinControl::OnKeyUp), &C::OnKeyUpMethod));
}

// OnMouseDown, OnMouseMove and OnMouseUp, over the method-name members of C.
template <typename C>
void AddMouseEvents(std::vector<TPropertyInfo>& list)
{
    list.push_back(TypedEventProperty(u"OnMouseDown", static_cast<TMouseEvent C::*>(&TControl::OnMouseDown), &C::OnMouseDownMethod));
    list.push_back(TypedEventProperty(u"OnMouseMove", static_cast<TMouseMoveEvent C::*>(&TControl::OnMouseMove), &C::OnMouseMoveMethod));
    list.push_back(TypedEventProperty(u"OnMouseUp", static_cast<TMouseEvent C::*>(&TControl::OnMouseUp), &C::OnMouseUpMethod));
}
