/*
 * The extended field check box, registered by name, which takes its font colour from the field.
 */
#include "records/QNDBExtCheckBox.h"

#include "records/CustomQNField.h"

KELVO_DEFINE_CLASS(TQNDBExtCheckBox, TCustomQNDBCheckBox)

void InitializeQNDBExtCheckBoxUnit() { RegisterClass(TQNDBExtCheckBox::ClassInfo()); }
void FinalizeQNDBExtCheckBoxUnit() { UnRegisterClass(TQNDBExtCheckBox::ClassInfo()); }

void TQNDBExtCheckBox::ApplyFieldLook(const TCustomQNField& field)
{
    const TColor fontColor = field.GetFontColor();
    // A field colour of clNone falls back to clWindowText.
    GetFont().SetColor(fontColor != clNone ? fontColor : clWindowText);
}
