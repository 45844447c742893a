/*
 * Gives the screen's active form as a TMessageDialog; nullptr without a screen.
 */
#include "tests/platform/x11/ShownDialog.h"

#include "platform/stdctrls/MessageDialog.h"
#include "platform/ui/Screen.h"

TMessageDialog* ShownMessageDialog() { return Screen ? As<TMessageDialog>(Screen->ActiveForm()) : nullptr; }
