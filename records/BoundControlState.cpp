#include "records/BoundControlState.h"

#include "platform/ui/Controls.h"
#include "records/BoundFieldLink.h"
#include "records/CustomQNField.h"

void ShowFieldState(TControl& control, const TCustomQNField& field)
{
    control.HelpContext = field.HelpContext;
    control.SetVisible(control.IsDesigning() || FieldShowsControls(field));
    control.SetEnabled(field.GetEnabled());
}
