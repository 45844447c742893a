#include "records/dbcontrols/BoundStaticControl.h"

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
    control.SetVisible(control.IsDesigning() || (field && FieldShowsControls(*field)));
}

bool FollowFieldState(TControl& control, const TCustomQNField* field, bool visibleAsField)
{
    if (!field) {
        control.SetVisible(control.IsDesigning());
        if (control.IsDesigning()) control.SetEnabled(true);
        return false;
    }
    if (visibleAsField) FollowFieldVisibility(control, field);
    control.SetEnabled(field->GetEnabled());
    return true;
}
