#pragma once

#include "platform/rtl/Types.h"
#include "records/BoundFieldLink.h"
#include "records/QNField0.h"
#include "tools/messages/Messages.h"

// Whether a control that takes only fields of class TField may bind Value: nil
// and fields of that class may; any other brings up the error box with Message.
template <typename TField>
bool AcceptsBoundField(TQNField0* value, StringView message)
{
    if (!value || dynamic_cast<TField*>(value)) return true;
    ErrorBox(message);
    return false;
}

// The QNField setter of a control that takes only fields of class TField: a
// field of another class brings up Message and changes nothing; otherwise the
// control is bound, gets the field's reference hint and shows the value.
template <typename TField, typename TBoundControl>
void BindFieldOfClass(TBoundControl& control, TBoundFieldLink& link, TQNField0* value, StringView message)
{
    if (value == link.QNField() || !AcceptsBoundField<TField>(value, message)) return;
    link.Bind(value);
    control.Hint = BoundControlHint(link.Field());
    control.ShowFieldValue();
}
