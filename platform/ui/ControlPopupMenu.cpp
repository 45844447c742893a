#include "platform/ui/ContextMenu.h"
#include "platform/ui/Controls.h"
#include "platform/ui/MessageQueue.h"

TContextMenu* TControl::GetPopupMenu() const { return FPopupMenu; }

void TControl::SetPopupMenu(TContextMenu* value) { FPopupMenu = value; }

void TControl::WMContextMenu(TMessage& message)
{
    if (message.Result != 0) return;
    if (IsDesigning()) return DefaultHandler(message);
    TPoint point = PointFromLParam(message.LParam);
    bool handled = false;
    DoContextPopup(point == TPoint { -1, -1 } ? point : ScreenToClient(point), handled);
    if (handled) {
        message.Result = 1;
        return;
    }
    if (!FPopupMenu) return PassContextMenuOn(message);
    // From the keyboard: at the control's top left corner.
    if (point == TPoint { -1, -1 }) point = ClientToScreen({ 0, 0 });
    FPopupMenu->PopupComponent = this;
    FPopupMenu->Popup(point.X, point.Y);
    message.Result = 1;
}

void TControl::DoContextPopup(TPoint mousePos, bool& handled)
{
    if (OnContextPopup) OnContextPopup(this, mousePos, handled);
}

void TControl::RequestContextMenu(TMessage& message)
{
    // A window's default handling asks for its menu; a windowless control asks itself.
    if (As<TWinControl>(this)) return DefaultHandler(message);
    const TPoint screen = ClientToScreen(PointFromLParam(message.LParam));
    const HWND window = FParent && FParent->HandleAllocated() ? FParent->GetHandle() : HWND {};
    Perform(WM_CONTEXTMENU, static_cast<WPARAM>(window), MAKELPARAM(screen.X, screen.Y));
}

void TControl::PassContextMenuOn(TMessage& message)
{
    if (As<TWinControl>(this)) return DefaultHandler(message);
    // Without a window of its own, the request goes to the parent's.
    if (FParent && FParent->HandleAllocated())
        message.Result = SendMessage(FParent->GetHandle(), WM_CONTEXTMENU, message.WParam, message.LParam);
}
