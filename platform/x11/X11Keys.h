#pragma once

#include "platform/rtl/Types.h"
#include "platform/ui/InputTypes.h"

// How X keyboard and pointer events read in the window system's terms. Keysyms
// and state masks are the X protocol's numbers, so this needs no X headers.

// The virtual key of a keysym (after the modifiers were applied, so Shift+Tab's
// ISO_Left_Tab is still VK_TAB); 0 for a key the window system has no code for,
// which then only types its character.
Word VirtualKeyOfKeySym(unsigned long keySym);
// The character a keysym types: Latin-1, the Polish letters of Latin-2, the
// keypad's digits and signs and the Unicode keysyms of the basic plane; 0 for none.
WideChar CharOfKeySym(unsigned long keySym);
// The modifier keys and mouse buttons of an event's state mask.
TShiftState ShiftStateOfX(unsigned int state);
// The shift state that goes with a key event. X gives the state before the event,
// so a modifier key counts itself in when it goes down and not when it comes up.
TShiftState KeyEventShiftState(Word virtualKey, unsigned int state, bool pressed);
