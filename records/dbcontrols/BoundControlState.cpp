/*
 * Applies a field's help context, visibility, enabled state and caption to a control, each setter
 * paired with MarkRuntimeValue under the property's name.
 */
#include "records/dbcontrols/BoundControlState.h"

#include "platform/ui/Controls.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/CustomQNField.h"

void ShowFieldState(TControl& control, const TCustomQNField& field)
{
    ShowFieldHelpContext(control, field.HelpContext);
    // While designing, the control stays visible whatever the field's rule; at run time
    // FieldShowsControls decides.
    ShowFieldVisible(control, control.IsDesigning() || FieldShowsControls(field));
    ShowFieldEnabled(control, field.GetEnabled());
}

void ShowFieldHelpContext(TControl& control, Integer helpContext)
{
    control.HelpContext = helpContext;
    control.MarkRuntimeValue(u"HelpContext", static_cast<Int64>(helpContext));
}

void ShowFieldVisible(TControl& control, bool visible)
{
    control.SetVisible(visible);
    // The mark records what GetVisible reads back after the set, not the requested value, so the
    // two agree if the control adjusts it.
    control.MarkRuntimeValue(u"Visible", static_cast<Int64>(control.GetVisible()));
}

void ShowFieldEnabled(TControl& control, bool enabled)
{
    control.SetEnabled(enabled);
    control.MarkRuntimeValue(u"Enabled", static_cast<Int64>(control.GetEnabled()));
}

void ShowFieldCaption(TControl& control, const String& caption)
{
    control.SetCaption(caption);
    control.MarkRuntimeValue(u"Caption", control.GetCaption());
}
