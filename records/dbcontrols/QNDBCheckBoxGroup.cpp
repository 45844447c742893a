/*
 * Publishes the check-box group with the bound options and an OnClick bound to a named root
 * method, and registers it by name. SetQNField never binds: a non-null field brings up an error
 * box, and null does nothing.
 */
#include "records/dbcontrols/QNDBCheckBoxGroup.h"

#include "records/dbcontrols/BoundControlProperties.h"
#include "records/dbcontrols/BoundFieldLink.h"
#include "tools/messages/Messages.h"

namespace {

const TPublishedProperties& QNDBCheckBoxGroupProperties()
{
    using T = TQNDBCheckBoxGroup;
    static const TPublishedProperties properties = [] {
        TPublishedProperties all = BoundControlProperties<T>({
            { u"SetFieldDataOnExit", &T::SetFieldDataOnExit, true },
            { u"SetFieldDataOnClick", &T::SetFieldDataOnClick, true },
            { u"ItemsFormLookUp", &T::ItemsFormLookUp, false },
        });
        all.Properties.push_back(EventProperty<T>(u"OnClick", &TControl::OnClick, &T::OnClickMethod));
        return all;
    }();
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBCheckBoxGroup, TCustomQNCheckBoxGroup, QNDBCheckBoxGroupProperties)

void InitializeQNDBCheckBoxGroupUnit() { RegisterClass(TQNDBCheckBoxGroup::ClassInfo()); }
void FinalizeQNDBCheckBoxGroupUnit() { UnRegisterClass(TQNDBCheckBoxGroup::ClassInfo()); }

void TQNDBCheckBoxGroup::SetQNField(TQNField0* value)
{
    // The group keeps no link, so GetQNField stays nullptr after this.
    if (value) ErrorBox(NotIntegerFieldText);
}
