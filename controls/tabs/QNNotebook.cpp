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
    if (value == FQNTabSet) return;
    if (FQNTabSet) FQNTabSet->RemoveFreeNotification(this);
    FQNTabSet = value;
    if (FQNTabSet) FQNTabSet->FreeNotification(this);
}

void TQNNotebook::ShowControl(TControl* control)
{
    if (FQNTabSet)
        for (Integer i = 0; i < Pages().Count(); ++i)
            if (Pages().Objects(i) == control) {
                FQNTabSet->SetTabIndex(i);
                SetPageIndex(i);
                return;
            }
    inherited::ShowControl(control);
}

void TQNNotebook::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FQNTabSet) FQNTabSet = nullptr;
}
