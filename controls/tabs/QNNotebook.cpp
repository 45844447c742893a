/*
 * Publishes the notebook's QNTabSet reference and routes a request to show one of its pages
 * through that strip when one is set, so the strip's selected tab and the visible page stay the
 * same number.
 */
#include "controls/tabs/QNNotebook.h"

#include "controls/tabs/CustomQNTabSet0.h"
#include "platform/classes/PublishedProperties.h"

namespace {

const TPublishedProperties& QNNotebookProperties()
{
    static const TPublishedProperties properties { {
        ComponentProperty(u"QNTabSet", &TQNNotebook::GetQNTabSet, &TQNNotebook::SetQNTabSet),
    }, {}, {} };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNNotebook, TNotebook, QNNotebookProperties)

void TQNNotebook::SetQNTabSet(TCustomQNTabSet0* value)
{
    FQNTabSet = value;
}

TCustomQNTabSet0* TQNNotebook::GetQNTabSet() const { return FQNTabSet; }

void TQNNotebook::ShowControl(TControl* control)
{
    // The page's position in Pages is passed on as the tab id. With no strip, or for a control
    // that is not one of the pages, the plain notebook decides.
    if (FQNTabSet)
        for (Integer i = 0; i < Pages().Count(); ++i)
            if (Pages().Objects(i) == control) {
                FQNTabSet->SetTabIndex(i);
                SetPageIndex(i);
                return;
            }
    inherited::ShowControl(control);
}


