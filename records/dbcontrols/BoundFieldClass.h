#pragma once

#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/QNField0.h"

// The QNField setter of a control that takes only fields of class TField: a
// field of another class brings up Refusal and changes nothing; otherwise the
// control is bound, gets the field's reference hint and shows the value.
template <typename TField, typename TBoundControl>
void BindFieldOfClass(TBoundControl& control, TBoundFieldLink& link, TQNField0* value, const char16_t* refusal)
{
    const auto accepts = [](const TQNField0& field) { return dynamic_cast<const TField*>(&field) != nullptr; };
    if (!link.Bind(value, accepts, refusal)) return;
    ShowBoundHint(control, link.Field());
    control.ShowFieldValue();
}
