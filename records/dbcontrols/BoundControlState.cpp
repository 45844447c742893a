#include "records/dbcontrols/BoundControlState.h"

#include "platform/ui/Controls.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/CustomQNField.h"

void ShowFieldState(TControl& control, const TCustomQNField& field)
{
    control.HelpContext = field.HelpContext;
    control.SetVisible(control.IsDesigning() || FieldShowsControls(field));
    control.SetEnabled(field.GetEnabled());
}
