#pragma once

#include "platform/classes/PublishedEvents.h"
#include "platform/ui/Controls.h"

#include <vector>

// What the lookup combo and list boxes publish alike.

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
