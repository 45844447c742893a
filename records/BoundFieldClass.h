#pragma once

#include "platform/rtl/Types.h"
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
