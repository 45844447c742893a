/*
 * The field-bound check-box group, registered by name, publishing the bound-control properties
 * plus SetFieldDataOnExit, SetFieldDataOnClick and ItemsFormLookUp. SetQNField shows the
 * not-integer-field error for any field it is given and stores none.
 */
#include "records/QNDBCheckBoxGroup.h"

#include "records/BoundControlProperties.h"
#include "records/BoundFieldLink.h"
#include "tools/messages/Messages.h"

namespace {

const TPublishedProperties& QNDBCheckBoxGroupProperties()
{
    // Static, so the property table is built on first use and shared afterwards.
    static const TPublishedProperties properties = BoundControlProperties<TQNDBCheckBoxGroup>({
        { u"SetFieldDataOnExit", &TQNDBCheckBoxGroup::SetFieldDataOnExit, true },
        { u"SetFieldDataOnClick", &TQNDBCheckBoxGroup::SetFieldDataOnClick, true },
        { u"ItemsFormLookUp", &TQNDBCheckBoxGroup::ItemsFormLookUp, false },
    });
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TQNDBCheckBoxGroup, TCustomQNCheckBoxGroup, QNDBCheckBoxGroupProperties)

void InitializeQNDBCheckBoxGroupUnit() { RegisterClass(TQNDBCheckBoxGroup::ClassInfo()); }
void FinalizeQNDBCheckBoxGroupUnit() { UnRegisterClass(TQNDBCheckBoxGroup::ClassInfo()); }

void TQNDBCheckBoxGroup::SetQNField(TQNField0* value)
{
    if (value) ErrorBox(NotIntegerFieldText);
}
