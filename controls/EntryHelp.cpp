/*
 * Decides what help an entry control gets. A read-only control gets only its hint's help box.
 * Otherwise the OnHelp event, the hint's help box and then a lookup are tried, in that order.
 * While this runs, the outermost parent's HelpContext is held at 0 and restored afterwards.
 */
#include "controls/EntryHelp.h"

#include "platform/ui/Controls.h"
#include "tools/messages/HelpKey.h"
#include "tools/text/TextUtils.h"

namespace {

// Climbs parent links to the top; null when the control has no parent.
TWinControl* OutermostParent(TWinControl& control)
{
    TWinControl* outermost = control.GetParent();
    while (outermost && outermost->GetParent()) outermost = outermost->GetParent();
    return outermost;
}

// Holds a control's HelpContext at 0 and gives it back, also when an exception passes.
class TZeroHelpContext {
public:
    explicit TZeroHelpContext(TControl* control)
        : FControl(control)
        , FSaved(control ? control->HelpContext : 0)
    {
        if (FControl) FControl->HelpContext = 0;
    }
    ~TZeroHelpContext()
    {
        if (FControl) FControl->HelpContext = FSaved;
    }
    TZeroHelpContext(const TZeroHelpContext&) = delete;
    TZeroHelpContext& operator=(const TZeroHelpContext&) = delete;

private:
    TControl* FControl;
    Integer FSaved;
};

} // namespace

void RunEntryHelp(TWinControl& control, bool readOnly, const TQNHelpEvent& onHelp, const TSetTextEvent& pickHandler,
    const std::function<bool()>& openLookUp)
{
    // Held for the whole call and restored on every return path, early or by exception.
    const TZeroHelpContext zero(OutermostParent(control));
    const bool hasHint = !IsBlank(control.Hint);
    if (readOnly) {
        if (hasHint) ShowControlHelp(&control);
        return;
    }
    if (onHelp) {
        onHelp(&control, pickHandler, control.GetText());
        IgnoreNextHelpMessage();
    } else if (hasHint) {
        ShowControlHelp(&control);
    } else if (openLookUp && openLookUp()) {
        // Only a lookup that reports it opened swallows the platform's help.
        IgnoreNextHelpMessage();
    }
}
