#include "records/QNDBCheckBoxGroup.h"

#include "tools/messages/Messages.h"

KELVO_DEFINE_CLASS(TQNDBCheckBoxGroup, TCustomQNCheckBoxGroup)

void InitializeQNDBCheckBoxGroupUnit() { RegisterClass(TQNDBCheckBoxGroup::ClassInfo()); }
void FinalizeQNDBCheckBoxGroupUnit() { UnRegisterClass(TQNDBCheckBoxGroup::ClassInfo()); }

void TQNDBCheckBoxGroup::SetQNField(TQNField0* value)
{
    if (value) ErrorBox(u"Not TQNIntegerField0 or TQNFieldContainer field type");
}
