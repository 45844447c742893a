#pragma once

#include "platform/classes/PublishedEvents.h"
#include "platform/stdctrls/CustomComboBox.h"
#include "platform/stdctrls/CustomListBox.h"
#include "platform/ui/ControlProperties.h"
#include "platform/ui/Controls.h"

#include <vector>

// What the list and combo boxes of the records publish alike, over the
// method-name members of each class C.

// A list or combo box's items, kept by the control.
template <typename C>
TPropertyInfo ItemsProperty()
{
    TPropertyInfo info;
    info.Name = u"Items";
    info.Kind = TPropertyKind::pkClass;
    info.GetObject = [](TPersistent& p) -> TPersistent* { return &static_cast<C&>(p).Items(); };
    return info;
}

// A list box's properties but for its items, their order and their style.
template <typename C>
void AddListBoxProperties(std::vector<TPropertyInfo>& list)
{
    PublishControlProperties(list, { u"Align" });
    list.push_back(Property(u"BorderStyle", &C::GetBorderStyle, &C::SetBorderStyle)
                       .WithNames({ u"bsNone", u"bsSingle" })
                       .WithDefault(bsSingle));
    for (TPropertyInfo& info : ControlAppearanceProperties()) list.push_back(std::move(info));
    list.push_back(Property(u"Columns", &C::GetColumns, &C::SetColumns).WithDefault(0));
    PublishControlProperties(list, { u"DragCursor", u"DragKind", u"DragMode", u"ImeMode", u"ImeName" });
    list.push_back(Property(u"IntegralHeight", &C::GetIntegralHeight, &C::SetIntegralHeight).WithDefault(0));
    list.push_back(Property(u"ItemHeight", &C::GetItemHeight, &C::SetItemHeight));
    list.push_back(Property(u"MultiSelect", &C::GetMultiSelect, &C::SetMultiSelect).WithDefault(0));
    PublishControlProperties(list, { u"ParentCtl3D" });
    list.push_back(Property(u"TabWidth", &TCustomListBox::TabWidth).WithDefault(0));
    list.push_back(EventProperty<C>(u"OnClick", &TControl::OnClick, &C::OnClickMethod));
    PublishControlProperties(list, { u"OnContextPopup" });
    list.push_back(EventProperty<C>(u"OnDblClick", &TControl::OnDblClick, &C::OnDblClickMethod));
    PublishControlProperties(list, { u"OnDragDrop", u"OnDragOver" });
    list.push_back(TypedEventProperty(u"OnDrawItem", static_cast<TDrawItemEvent C::*>(&TCustomListBox::OnDrawItem), &C::OnDrawItemMethod));
    PublishControlProperties(list, { u"OnEndDock", u"OnEndDrag" });
    AddEntryEvents<C>(list);
    list.push_back(TypedEventProperty(u"OnMeasureItem", static_cast<TMeasureItemEvent C::*>(&TCustomListBox::OnMeasureItem), &C::OnMeasureItemMethod));
    AddMouseEvents<C>(list);
    PublishControlProperties(list, { u"OnStartDock", u"OnStartDrag" });
}

// What every combo box publishes besides the properties and events a class
// names itself: its look, dragging, input method, the entry events, and its
// caption, which is its text and is stored as Text.
template <typename C>
void AddUsualComboBoxProperties(std::vector<TPropertyInfo>& list)
{
    for (TPropertyInfo& info : ControlAppearanceProperties()) list.push_back(std::move(info));
    PublishControlProperties(list, { u"DragCursor", u"DragKind", u"DragMode", u"ImeMode", u"ImeName", u"ParentCtl3D" });
    list.push_back(Property(u"Caption", &TControl::GetCaption, &TControl::SetCaption).StoredWhen(NeverStoredControlText));
    list.push_back(EventProperty<C>(u"OnClick", &TControl::OnClick, &C::OnClickMethod));
    PublishControlProperties(list, { u"OnContextPopup" });
    list.push_back(EventProperty<C>(u"OnDblClick", &TControl::OnDblClick, &C::OnDblClickMethod));
    PublishControlProperties(list, { u"OnDragDrop", u"OnDragOver", u"OnEndDock", u"OnEndDrag" });
    AddEntryEvents<C>(list);
    PublishControlProperties(list, { u"OnStartDock", u"OnStartDrag" });
}
