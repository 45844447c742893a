/*
 * Shared hint and F1 behaviour for the library's controls: hints are cancelled while switched off,
 * and F1 gives one help box.
 */
#include "controls/base/ControlConventions.h"

#include "controls/base/dxBarForm.h"
#include "platform/ui/Controls.h"
#include "tools/messages/HelpKey.h"

bool CancelHintWhenSwitchedOff(TMessage& message)
{
    if (ShowControlHints) return false;
    message.Result = 1;
    return true;
}

bool ShowHelpBoxOnce(TWinControl& control)
{
    Word key = VK_F1;
    HandleHelpKey(&control, key);
    // HandleHelpKey zeroes the key when it showed the box.
    const bool boxShown = key == 0;
    // The platform's help for the same press would be a second one.
    if (boxShown) IgnoreNextHelpMessage();
    return boxShown;
}

bool TakeHelpKey(TWinControl& control, Word& key)
{
    if (key != VK_F1) return false;
    ShowHelpBoxOnce(control);
    key = 0;
    return true;
}
