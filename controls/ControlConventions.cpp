#include "controls/ControlConventions.h"

#include "controls/dxBarForm.h"
#include "platform/ui/Controls.h"
#include "tools/messages/HelpKey.h"

bool CancelHintWhenSwitchedOff(TMessage& message)
{
    if (ShowControlHints) return false;
    message.Result = 1;
    return true;
}

bool HandleF1Key(TWinControl& control, Word& key)
{
    if (key != VK_F1) return false;
    HandleHelpKey(&control, key);
    // A help box was shown (the handler took the key): the platform's help for
    // the same press would be a second one.
    if (key == 0) IgnoreNextHelpMessage();
    key = 0;
    return true;
}
