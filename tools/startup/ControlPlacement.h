#pragma once

#include "platform/rtl/Types.h"

class TControl;
class TWinControl;

// Position, size and (for forms) window state of a control, kept under
// "ControlSize\" + its name in a settings store. Saving drops every error.
void SaveControlPlacement(TControl* control, const String& name, Byte store);
void SaveFormPlacement(TControl* control, Byte store);

// Restores a saved placement, clamped to the virtual desktop and the form's
// constraints; a placement never saved leaves the control as it is. A form is always
// reachable: one whose caption bar would be on no monitor's work area comes onto the
// nearest monitor, and a saved size of 0 or less keeps the form's own.
void RestoreControlPlacement(TWinControl* control, const String& name, bool withSize, Byte store);
void RestoreFormPlacementEx(TWinControl* control, bool withSize, Byte store);
void RestoreFormPlacement(TWinControl* control, Byte store);
