#pragma once
#include "records/dbcontrols/BoundControlState.h"

#include "records/dbcontrols/BoundFieldLink.h"
#include "records/fields/BooleanField.h"

// The value refresh and write-back of the controls that show a boolean field as
// their check mark: the bound check boxes and the bound radio button. Control
// has GetField, GetChecked, SetChecked and the bound control's routines.

// Checked is the field's value. Unbound, the control hides at run time and is
// cleared while designing.
template <typename TCheckControl>
void ShowCheckFieldValue(TCheckControl& control, const TBoundFieldLink& link)
{
    if (!link.MayRefresh()) return;
    const TBoundRefreshScope refreshing;
    const TCustomBooleanField* field = control.GetField();
    if (field) {
        control.SetChecked(field->GetAsBoolean());
        control.ApplyFieldProperties();
        return;
    }
    if (!control.IsDesigning()) {
        ShowFieldVisible(control, false);
        return;
    }
    control.SetCaption({});
    control.SetChecked(false);
    control.HelpContext = 0;
    control.Repaint();
}

// The field takes Checked; a field that then shows its default is shown anew.
template <typename TCheckControl>
void StoreCheckToField(TCheckControl& control, TBoundFieldLink& link)
{
    TCustomBooleanField* field = control.GetField();
    if (!link.MayStore()) return;
    {
        const TBoundFieldLink::TStoringScope storing(link);
        field->SetAsBoolean(control.GetChecked());
    }
    if (link.ShowsDefaultOf(field)) control.ShowFieldValue();
}
