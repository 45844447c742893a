#pragma once

#include "platform/classes/PublishedProperties.h"

#include <initializer_list>
#include <vector>

// The appearance properties of TControl that a published class lists among its
// own: Color, Font and BiDiMode (each stored only while it is not the
// parent's), ParentColor, ParentFont, ParentShowHint and ParentBiDiMode.
std::vector<TPropertyInfo> ControlAppearanceProperties();

// The properties and events that TControl and TWinControl keep for their
// descendants to publish: Align, DockSite, DragCursor, DragKind, DragMode,
// ImeMode, ImeName, ParentCtl3D, OnContextPopup, OnDockDrop, OnDockOver,
// OnDragDrop, OnDragOver, OnEndDock, OnEndDrag, OnStartDock, OnStartDrag. A
// class names those it publishes, in its declaration order, and they are
// appended to List; a name not among them raises EPropertyError.
void PublishControlProperties(std::vector<TPropertyInfo>& list, std::initializer_list<StringView> names);
