/*
 * Registers the dialog control classes by name when the unit starts up and unregisters them when
 * it ends. Both functions walk the same class table.
 */
#include "platform/stdctrls/DialogControlsUnit.h"

#include "platform/classes/ClassInfo.h"
#include "platform/stdctrls/BitBtn.h"
#include "platform/stdctrls/CustomMemo.h"
#include "platform/stdctrls/FileDialogs.h"
#include "platform/stdctrls/Menus.h"

namespace {

// The one list that both InitializeDialogControlsUnit and FinalizeDialogControlsUnit walk, so
// every class registered here is unregistered too.
const TClassInfo* const kDialogClasses[] = {
    &TButton::ClassInfo(), &TBitBtn::ClassInfo(), &TEdit::ClassInfo(), &TMemo::ClassInfo(),
    &TPopupMenu::ClassInfo(), &TMenuItem::ClassInfo(), &TOpenDialog::ClassInfo(), &TSaveDialog::ClassInfo(),
};

} // namespace

void InitializeDialogControlsUnit()
{
    for (const TClassInfo* info : kDialogClasses) RegisterClass(*info);
}

void FinalizeDialogControlsUnit()
{
    for (const TClassInfo* info : kDialogClasses) UnRegisterClass(*info);
}
