#pragma once

#include "platform/ui/InputTypes.h"

// The keyboard and mouse button state as the injected input left it. The high
// bit (a negative answer) means the key is down; bit 0 toggles at every press.
// Headless both functions answer the same: input takes effect when injected.
SmallInt GetKeyState(Integer virtualKey);
SmallInt GetAsyncKeyState(Integer virtualKey);

// For the input injection: records a key or button going down or up.
void SetKeyDown(Word virtualKey, bool down);
// Presses or lets go the modifier keys so they match Shift.
void SetModifierKeys(TShiftState shift);

// The modifier keys and mouse buttons that are down now.
TShiftState CurrentShiftState();

// A mouse message's MK_* flags as a shift state and back; Alt, which has no flag,
// comes from the key state.
TShiftState KeysToShiftState(WPARAM keys);
WPARAM ShiftStateToKeys(TShiftState shift);
