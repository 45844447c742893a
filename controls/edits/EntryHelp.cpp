/*
 * Answers an F1 request on an entry control, choosing between its hint's help box, OnHelp and a
 * lookup list, with the outermost parent's help held off.
 */
#include "controls/edits/EntryHelp.h"

#include "controls/base/ControlConventions.h"
#include "platform/ui/Controls.h"
#include "tools/messages/HelpKey.h"
#include "tools/text/TextUtils.h"

namespace {

// Walks up Parent to the topmost ancestor; nullptr when the control has none.
TWinControl* OutermostParent(TWinControl& control)
{
    TWinControl* outermost = control.GetParent();
    while (outermost && outermost->GetParent()) outermost = outermost->GetParent();
    return outermost;
}

} // namespace

void RunEntryHelp(TWinControl& control, bool readOnly, const TQNHelpEvent& onHelp, const TSetTextEvent& pickHandler,
    const std::function<bool()>& openLookUp)
{
    // The hold keeps HelpContext at 0 until the function returns, on every path.
    const THelpContextHold zero(OutermostParent(control), 0);
    const bool hasHint = !IsBlank(control.Hint);
    if (readOnly) {
        if (hasHint) ShowHelpBoxOnce(control);
        return;
    }
    if (onHelp) {
        onHelp(&control, pickHandler, control.GetText());
        IgnoreNextHelpMessage();
    } else if (hasHint) {
        ShowHelpBoxOnce(control);
    } else if (openLookUp && openLookUp()) {
        IgnoreNextHelpMessage();
    }
}
