/*
 * Helpers for controls that only show a field: binding with the hint, visibility, and enabled
 * state. FollowFieldState builds on FollowFieldVisibility and reports whether a field is bound, so
 * that callers go on to caption and look.
 */
#include "records/dbcontrols/BoundStaticControl.h"
#include "records/dbcontrols/BoundControlState.h"

#include "platform/ui/Controls.h"
#include "records/fields/CustomQNField.h"

bool BindShownControl(TBoundFieldLink& link, TControl& control, TQNField0* value)
{
    if (!link.Bind(value)) return false;
    ShowBoundHint(control, link.Field());
    return true;
}

void FollowFieldVisibility(TControl& control, const TCustomQNField* field)
{
    ShowFieldVisible(control, control.IsDesigning() || (field && FieldShowsControls(*field)));
}

bool FollowFieldState(TControl& control, const TCustomQNField* field, bool visibleAsField)
{
    if (!field) {
        ShowFieldVisible(control, control.IsDesigning());
        // At run time the enabled state of an unbound control is left as it was.
        if (control.IsDesigning()) control.SetEnabled(true);
        return false;
    }
    if (visibleAsField) FollowFieldVisibility(control, field);
    ShowFieldEnabled(control, field->GetEnabled());
    return true;
}
