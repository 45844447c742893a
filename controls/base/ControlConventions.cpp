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

namespace {

// F1 to the shared handler, swallowed; BoxShown tells whether a help box took it.
bool PassHelpKey(TWinControl& control, Word& key, bool& boxShown)
{
    if (key != VK_F1) return false;
    HandleHelpKey(&control, key);
    boxShown = key == 0;
    key = 0;
    return true;
}

} // namespace

bool TakeHelpKey(TWinControl& control, Word& key)
{
    bool boxShown = false;
    return PassHelpKey(control, key, boxShown);
}

bool HandleF1Key(TWinControl& control, Word& key)
{
    bool boxShown = false;
    if (!PassHelpKey(control, key, boxShown)) return false;
    // The platform's help for the same press would be a second one.
    if (boxShown) IgnoreNextHelpMessage();
    return true;
}
