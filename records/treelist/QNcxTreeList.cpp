#include "records/treelist/QNcxTreeList.h"

#include "records/fields/QNDBRecord.h"

KELVO_DEFINE_CLASS(TQNcxTreeList, TcxTreeList)

void TQNcxTreeList::SetRecord(TCustomQNDBRecord* value)
{
    if (value == FRecord) return;
    if (FRecord) FRecord->RemoveFreeNotification(this);
    FRecord = value;
    if (value) value->FreeNotification(this);
    Invalidate();
}

void TQNcxTreeList::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FRecord) FRecord = nullptr;
}
