#include "platform/ui/DragObject.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/DragImageList.h"
#include "platform/ui/DragSession.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Hooks.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/WindowHandles.h"

#include <cstdlib>
#include <memory>

// The drag's calls of the controls' protected events.
struct TDragEvents {
    static void EndDrag(TControl& control, TObject* target, TPoint at) { control.DoEndDrag(target, at.X, at.Y); }
    static void Canceled(TControl& control) { control.DragCanceled(); }
};

namespace {

// The one drag of the program: from BeginDrag to the release, EndDrag or cancel.
struct TDragSession {
    TControl* Control { nullptr };
    TDragObject* Object { nullptr };
    // The control made the drag object, so targets see the control as the source
    // and the drag frees the object at the end.
    std::unique_ptr<TDragObject> InternalObject;
    bool Docking { false };
    // The mouse has moved past the threshold (or the drag began at once).
    bool Started { false };
    TPoint StartPos;
    Integer Threshold { 0 };
    // Where the mouse held the control, from its top-left corner (docking).
    TPoint GrabOffset;
    TDragImageList* Images { nullptr };
    HHOOK KeyHook { 0 };
};

TDragSession& Session()
{
    static TDragSession session;
    return session;
}

// What a target hears as the drag's source.
TObject* SourceSeen(const TDragSession& session)
{
    if (session.InternalObject)
        if (auto* object = As<TBaseDragControlObject>(session.Object)) return object->Control;
    return session.Object;
}

// Whether a handler ended the drag (or began another) while it was asked.
bool StillDragging(const TDragObject* object) { return Session().Object == object && !object->Cancelling; }

// Asks the target under the mouse whether it takes the drop.
bool AskTarget(TDragState state)
{
    TDragSession& session = Session();
    TDragObject* object = session.Object;
    TControl* target = object->DragTarget;
    if (!target) return false;
    const TPoint point = target->ScreenToClient(object->DragPos);
    bool accept = false;
    if (session.Docking)
        static_cast<TWinControl*>(target)->DockOver(static_cast<TDragDockObject*>(object), point.X, point.Y, state, accept);
    else
        target->DragOver(SourceSeen(session), point.X, point.Y, state, accept);
    return accept;
}

TControl* TargetAt(const TDragSession& session, TPoint pos)
{
    return session.Docking ? FindDockSite(pos, *session.Control) : FindDragTarget(pos, false);
}

void ShowImage(TDragSession& session, const TControl* target, TPoint pos)
{
    if (!session.Images) return;
    if (!session.Images->Dragging()) session.Images->BeginDrag(pos);
    session.Images->DragMove(pos);
    // Over a control the picture shows only where the control asks for it.
    if (!target || target->GetControlStyle().Contains(csDisplayDragImage))
        session.Images->ShowDragImage();
    else
        session.Images->HideDragImage();
}

void DragTo(TPoint pos)
{
    TDragSession& session = Session();
    TDragObject* object = session.Object;
    if (!session.Started && std::abs(pos.X - session.StartPos.X) < session.Threshold &&
        std::abs(pos.Y - session.StartPos.Y) < session.Threshold)
        return;
    session.Started = true;
    TControl* target = TargetAt(session, pos);
    if (target != object->DragTarget) {
        AskTarget(dsDragLeave);
        if (!StillDragging(object)) return;
        object->DragTarget = target;
        object->DragPos = pos;
        AskTarget(dsDragEnter);
        if (!StillDragging(object)) return;
    }
    object->DragPos = pos;
    if (target) object->DragTargetPos = target->ScreenToClient(pos);
    if (auto* dock = As<TDragDockObject>(object)) {
        const TControl& control = *session.Control;
        dock->DockRect = Bounds(pos.X - session.GrabOffset.X, pos.Y - session.GrabOffset.Y, control.GetWidth(), control.GetHeight());
    }
    const bool accepted = AskTarget(dsDragMove);
    if (!StillDragging(object)) return;
    ShowImage(session, target, pos);
    if (Screen) ::SetCursor(Screen->Cursors(object->GetDragCursor(accepted, pos.X, pos.Y)));
}

LRESULT EscapeCancelsDrag(Integer code, WPARAM key, LPARAM data)
{
    const bool keyDown = (static_cast<std::uint32_t>(data) & 0x80000000u) == 0;
    if (code == HC_ACTION && key == VK_ESCAPE && keyDown) {
        CancelDrag();
        return 1;
    }
    return CallNextHookEx(Session().KeyHook, code, key, data);
}

// Ends the drag: the target under the mouse takes the drop when Drop is set and
// it accepts it (its answer to the leave), then the source hears how it ended.
void DragDone(bool drop)
{
    TDragSession& session = Session();
    TDragObject* object = session.Object;
    if (!object || object->Cancelling) return;
    object->Cancelling = true;
    object->Dropped = drop;
    if (session.KeyHook) UnhookWindowsHookEx(session.KeyHook);
    if (session.Images) session.Images->EndDrag();
    TControl* control = session.Control;
    if (control->GetMouseCapture()) control->SetMouseCapture(false);
    const bool accepted = AskTarget(dsDragLeave) && drop;
    TControl* target = accepted ? object->DragTarget : nullptr;
    const TPoint at = target ? object->DragTargetPos : TPoint {};
    TObject* source = SourceSeen(session);
    const bool docking = session.Docking;
    // Gone before the events, so that they may start another drag.
    std::unique_ptr<TDragObject> internalObject = std::move(session.InternalObject);
    session = TDragSession {};
    if (Screen) ::SetCursor(Screen->CursorOver(FindDragTarget(object->DragPos, true)));
    if (target && docking)
        static_cast<TWinControl*>(target)->DockDrop(static_cast<TDragDockObject*>(object), at.X, at.Y);
    else if (target)
        target->DragDrop(source, at.X, at.Y);
    object->Cancelling = false;
    if (As<TBaseDragControlObject>(object))
        object->Finished(target, at.X, at.Y, accepted);
    else
        TDragEvents::EndDrag(*control, target, at);
    if (!drop) TDragEvents::Canceled(*control);
}

} // namespace

TMouseDragSettings& Mouse()
{
    static TMouseDragSettings settings;
    return settings;
}

// --- The drag objects

TCursor TDragObject::GetDragCursor(bool accepted, Integer, Integer) { return accepted ? crDrag : crNoDrop; }

void TDragObject::Finished(TObject*, Integer, Integer, bool) {}

TDragImageList* TDragControlObject::GetDragImages() { return Control->GetDragImages(); }

TCursor TDragControlObject::GetDragCursor(bool accepted, Integer, Integer)
{
    return accepted ? Control->DragCursor : crNoDrop;
}

void TDragControlObject::Finished(TObject* target, Integer x, Integer y, bool) { Control->DoEndDrag(target, x, y); }

KELVO_DEFINE_CLASS(TDragObject, TObject)
KELVO_DEFINE_CLASS(TBaseDragControlObject, TDragObject)
KELVO_DEFINE_CLASS(TDragControlObject, TBaseDragControlObject)

TDragObject* DragObject() { return Session().Object; }

TControl* DragControl() { return Session().Control; }

void CancelDrag()
{
    if (TControl* control = Session().Control) control->EndDrag(false);
}

TControl* FindDragTarget(TPoint pos, bool allowDisabled)
{
    TWinControl* window = FindControl(WindowFromPoint(pos));
    if (!window) return nullptr;
    TControl* windowless = window->ControlAtPos(window->ScreenToClient(pos), allowDisabled);
    return windowless ? windowless : window;
}

// --- The drag as the platform's session sees it

bool DragSessionTakesMessage(TControl& control, TMessage& message)
{
    const TDragSession& session = Session();
    if (session.Control != &control || !session.Object) return false;
    if (message.Msg < WM_MOUSEFIRST || message.Msg > WM_MOUSELAST || message.Msg == WM_MOUSEWHEEL) return false;
    const TPoint screen = control.ClientToScreen(PointFromLParam(message.LParam));
    if (message.Msg == WM_MOUSEMOVE) DragTo(screen);
    if (message.Msg == WM_LBUTTONUP || message.Msg == WM_RBUTTONUP) {
        Session().Object->DragPos = screen;
        DragDone(true);
    }
    return true;
}

void DragControlGone(const TControl& control)
{
    TDragSession& session = Session();
    if (!session.Object) return;
    if (session.Control == &control) return DragDone(false);
    if (session.Object->DragTarget == &control) session.Object->DragTarget = nullptr;
}

void DragCaptureLost(const TWinControl& window)
{
    const TDragSession& session = Session();
    if (!session.Object || session.Object->Cancelling) return;
    if (session.Control == &window || session.Control->GetParent() == &window) CancelDrag();
}

// --- TControl

void TControl::BeginDrag(bool immediate, Integer threshold)
{
    if (As<TCustomForm>(this) && DragKind != dkDock) throw EInvalidOperation(u"A form cannot be dragged");
    TDragSession& session = Session();
    if (session.Control) return;
    // The press the control holds ends here, so it does not wait for a release
    // that the drag will take; a press that became a drag is no click.
    if (FControlState.Contains(csLButtonDown)) {
        FControlState.Exclude(csClicked);
        TPoint point;
        GetCursorPos(point);
        point = ScreenToClient(point);
        Perform(WM_LBUTTONUP, 0, MAKELPARAM(point.X, point.Y));
    }
    session.Control = this;
    session.Docking = DragKind == dkDock;
    TDragObject* object = nullptr;
    if (session.Docking) {
        TDragDockObject* dock = nullptr;
        DoStartDock(dock);
        object = dock;
    } else {
        DoStartDrag(object);
    }
    // EndDrag in the start handler called the drag off.
    if (session.Control != this) return;
    if (!object) {
        session.InternalObject = session.Docking ? std::unique_ptr<TDragObject>(new TDragDockObject(this))
                                                 : std::make_unique<TDragControlObject>(this);
        object = session.InternalObject.get();
    }
    session.Object = object;
    session.Threshold = threshold < 0 ? Mouse().DragThreshold : threshold;
    GetCursorPos(session.StartPos);
    object->DragPos = session.StartPos;
    const TPoint origin = GetParent() ? GetParent()->ClientToScreen({ GetLeft(), GetTop() }) : TPoint { GetLeft(), GetTop() };
    session.GrabOffset = { session.StartPos.X - origin.X, session.StartPos.Y - origin.Y };
    session.Images = object->GetDragImages();
    session.KeyHook = SetWindowsHookExW(WH_KEYBOARD, EscapeCancelsDrag, 0, GetCurrentThreadId());
    SetMouseCapture(true);
    if (immediate) {
        session.Started = true;
        DragTo(session.StartPos);
    }
}

void TControl::EndDrag(bool drop)
{
    if (!Dragging()) return;
    // Called off before it began: the start handler asked for it.
    if (!Session().Object) {
        Session() = TDragSession {};
        return;
    }
    DragDone(drop);
}

bool TControl::Dragging() const { return Session().Control == this; }

void TControl::DragOver(TObject* source, Integer x, Integer y, TDragState state, bool& accept)
{
    accept = false;
    if (!OnDragOver) return;
    accept = true;
    OnDragOver(this, source, x, y, state, accept);
}

void TControl::DragDrop(TObject* source, Integer x, Integer y)
{
    if (OnDragDrop) OnDragDrop(this, source, x, y);
}

void TControl::DoStartDrag(TDragObject*& dragObject)
{
    if (OnStartDrag) OnStartDrag(this, dragObject);
}

void TControl::DoEndDrag(TObject* target, Integer x, Integer y)
{
    if (OnEndDrag) OnEndDrag(this, target, x, y);
}
