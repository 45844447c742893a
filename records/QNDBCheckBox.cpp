/*
 * A check box bound to a boolean field, registered by name, which tells its field when it gains
 * and loses focus.
 */
#include "records/QNDBCheckBox.h"

#include "records/BooleanField.h"

KELVO_DEFINE_CLASS(TQNDBCheckBox, TCustomQNDBCheckBox)

void InitializeQNDBCheckBoxUnit() { RegisterClass(TQNDBCheckBox::ClassInfo()); }
void FinalizeQNDBCheckBoxUnit() { UnRegisterClass(TQNDBCheckBox::ClassInfo()); }

void TQNDBCheckBox::SetFieldCaption(bool value)
{
    FFieldCaption = value;
    // The properties are reapplied at once, so the caption follows the new setting.
    ApplyFieldProperties();
}

void TQNDBCheckBox::DoEnter()
{
    inherited::DoEnter();
    if (TCustomBooleanField* field = GetField()) field->DoControlEnter(this);
}

void TQNDBCheckBox::DoExit()
{
    inherited::DoExit();
    // A box being destroyed sends no exit notice to its field.
    if (ComponentState().Contains(TComponentStateFlag::csDestroying)) return;
    if (TCustomBooleanField* field = GetField()) field->DoControlExit(this);
}
