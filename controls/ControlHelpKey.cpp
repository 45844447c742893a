/*
 * F1 goes to the shared help handler and is swallowed; other keys pass.
 */
#include "controls/ControlHelpKey.h"

#include "platform/ui/InputTypes.h"
#include "tools/messages/HelpKey.h"

bool TakeHelpKey(TWinControl& control, Word& key)
{
    if (key != VK_F1) return false;
    HandleHelpKey(&control, key);
    key = 0;
    return true;
}
