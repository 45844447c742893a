/*
 * Lists the tab object, published strip and notebook classes once, so registering and
 * unregistering walk the same three entries.
 */
#include "controls/tabs/QNTabs.h"

#include "platform/classes/ClassInfo.h"

namespace {

const TClassInfo* const kTabClasses[] = { &TTabObject::ClassInfo(), &TQNTabSetExt::ClassInfo(),
    &TQNNotebook::ClassInfo() };

} // namespace

void InitializeQNTabsUnit()
{
    for (const TClassInfo* info : kTabClasses) RegisterClass(*info);
}

void FinalizeQNTabsUnit()
{
    for (const TClassInfo* info : kTabClasses) UnRegisterClass(*info);
}
