#include "platform/classes/ComponentRef.h"

TComponentWatch::TComponentWatch(TComponent* target) : TComponent(nullptr) { Watch(target); }

TComponentWatch::~TComponentWatch() { Watch(nullptr); }

void TComponentWatch::Watch(TComponent* target)
{
    if (target == FTarget) return;
    if (FTarget) FTarget->RemoveFreeNotification(this);
    FTarget = target;
    if (FTarget) FTarget->FreeNotification(this);
}

void TComponentWatch::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FTarget) FTarget = nullptr;
}
