#include "platform/ui/ContextMenu.h"
#include "platform/ui/Controls.h"

void TControl::SetPopupMenu(TContextMenu* value)
{
    if (value == FPopupMenu) return;
    if (FPopupMenu) FPopupMenu->RemoveFreeNotification(this);
    FPopupMenu = value;
    if (FPopupMenu) FPopupMenu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation == TOperation::opRemove && component == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::WMContextMenu(TMessage& message)
{
    if (message.Result != 0) return;
    if (!FPopupMenu || IsDesigning()) return DefaultHandler(message);
    TPoint point = PointFromLParam(message.LParam);
    // From the keyboard: at the control's top left corner.
    if (point == TPoint { -1, -1 }) point = ClientToScreen({ 0, 0 });
    FPopupMenu->PopupComponent = this;
    FPopupMenu->FreeNotification(this);
    FPopupMenu->Popup(point.X, point.Y);
    message.Result = 1;
}
