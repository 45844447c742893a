#pragma once

// The buttons, bitmap buttons, edits, memos, pop-up menus and file dialogs
// become creatable by name, so dialog resources can hold them.
void InitializeDialogControlsUnit();
void FinalizeDialogControlsUnit();
