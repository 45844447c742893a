#pragma once

#include "platform/classes/Component.h"
#include "platform/rtl/Types.h"

class TControl;
class TCustomQNField;

// What a bound control takes of its field's state: the help context, the
// visibility by the field's rule (always visible while designing) and the
// enabled state.
void ShowFieldState(TControl& control, const TCustomQNField& field);

// Each shows one piece of the field's state on Control and marks it as the
// field's, so that a stored form leaves it out and keeps only the control's own.
void ShowFieldHelpContext(TControl& control, Integer helpContext);
void ShowFieldVisible(TControl& control, bool visible);
void ShowFieldEnabled(TControl& control, bool enabled);
void ShowFieldCaption(TControl& control, const String& caption);

template <typename TBoundControl>
void ShowFieldMaxLength(TBoundControl& control, Integer maxLength)
{
    control.SetMaxLength(maxLength);
    control.MarkRuntimeValue(u"MaxLength", static_cast<Int64>(control.GetMaxLength()));
}

template <typename TBoundControl, typename TAlignmentValue>
void ShowFieldAlignment(TBoundControl& control, TAlignmentValue alignment)
{
    control.SetAlignment(alignment);
    control.MarkRuntimeValue(u"Alignment", static_cast<Int64>(control.GetAlignment()));
}

template <typename TBoundControl>
void ShowFieldReadOnly(TBoundControl& control, bool readOnly)
{
    control.SetReadOnly(readOnly);
    control.MarkRuntimeValue(u"ReadOnly", static_cast<Int64>(control.GetReadOnly()));
}
