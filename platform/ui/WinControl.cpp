#include "platform/ui/Controls.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/Deliveries.h"
#include "platform/ui/Forms.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/Painting.h"

#include <algorithm>

// TWinControl's class info, with its published properties, is in ControlStreaming.cpp.

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl()
{
    DestroyChildren();
}

const TMessageMap& TWinControl::MessageMap()
{
    static const TMessageMap map { &inherited::MessageMap(), {
        On<&TWinControl::CMRecreateWnd>(CM_RECREATEWND),
        On<&TWinControl::CMRelease>(CM_RELEASE),
        On<&TWinControl::WMPaint>(WM_PAINT),
        On<&TWinControl::WMSetFocus>(WM_SETFOCUS),
        On<&TWinControl::CMEnter>(CM_ENTER),
        On<&TWinControl::CMExit>(CM_EXIT),
        On<&TWinControl::CMChildKey>(CM_CHILDKEY),
        On<&TWinControl::CMDialogKey>(CM_DIALOGKEY),
        On<&TWinControl::CMDialogKey>(CM_DIALOGCHAR),
        On<&TWinControl::CNKeyDown>(CN_KEYDOWN),
        On<&TWinControl::CNKeyDown>(CN_SYSKEYDOWN),
        On<&TWinControl::CNChar>(CN_CHAR),
        On<&TWinControl::WMKeyDown>(WM_KEYDOWN),
        On<&TWinControl::WMKeyDown>(WM_SYSKEYDOWN),
        On<&TWinControl::WMKeyUp>(WM_KEYUP),
        On<&TWinControl::WMKeyUp>(WM_SYSKEYUP),
        On<&TWinControl::WMChar>(WM_CHAR),
        On<&TWinControl::CMFontChanged>(CM_FONTCHANGED),
        On<&TWinControl::CMColorChanged>(CM_COLORCHANGED),
        On<&TWinControl::CMShowHintChanged>(CM_SHOWHINTCHANGED),
        On<&TWinControl::CMBiDiModeChanged>(CM_BIDIMODECHANGED),
        On<&TWinControl::CMParentCtl3DChanged>(CM_PARENTCTL3DCHANGED),
        On<&TWinControl::WMCaptureChanged>(WM_CAPTURECHANGED),
    } };
    return map;
}

void TWinControl::Release()
{
    // Hidden at once so that it no longer counts as shown; freed later.
    Hide();
    PostMessage(GetHandle(), CM_RELEASE);
}

void TWinControl::CMRelease(TMessage&)
{
    // A nested message loop may bring the release while handlers of the control
    // are still on the stack; it is freed once they have returned.
    FreeWhenDeliveriesClose(this);
}

TControl* TWinControl::Controls(Integer index) const
{
    if (index < 0 || index >= ControlCount())
        throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
    return FControls[static_cast<std::size_t>(index)];
}

bool TWinControl::ContainsControl(const TControl* control) const
{
    for (const TControl* current = control; current; current = current->GetParent())
        if (current == this) return true;
    return false;
}

void TWinControl::Broadcast(TMessage& message)
{
    // A copy: a child may leave the list while it handles the message.
    const std::vector<TControl*> children = FControls;
    for (TControl* child : children) {
        if (std::find(FControls.begin(), FControls.end(), child) == FControls.end()) continue;
        child->WindowProc(message);
        if (message.Result != 0) return;
    }
}

HWND TWinControl::GetHandle()
{
    HandleNeeded();
    return FHandle;
}

void TWinControl::HandleNeeded()
{
    if (FHandle != 0 || IsDestroying()) return;
    if (GetParent()) GetParent()->HandleNeeded();
    // Making the parent's window makes those of its visible children, this one too.
    if (FHandle == 0) CreateHandle();
}

void TWinControl::RecreateWnd()
{
    if (HandleAllocated()) Perform(CM_RECREATEWND);
}

void TWinControl::CMRecreateWnd(TMessage&)
{
    DestroyHandle();
    HandleNeeded();
}

void TWinControl::CreateParams(TCreateParams& params)
{
    params = {};
    params.Caption = GetText();
    params.Style = WS_CHILD | WS_CLIPSIBLINGS;
    params.X = GetLeft();
    params.Y = GetTop();
    params.Width = GetWidth();
    params.Height = GetHeight();
    params.WndParent = GetParent() ? GetParent()->FHandle : 0;
    params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
    params.WindowClass.lpszClassName = ClassName();
}

void TWinControl::CreateWnd()
{
    TCreateParams params;
    CreateParams(params);
    if ((params.Style & WS_CHILD) != 0 && params.WndParent == 0)
        throw EInvalidOperation(u"Control '" + GetName() + u"' has no parent window");
    FWindowParams = params;
    FHandle = AllocateWindowHandle(this);
    CalculateWindowFrame(FHandle);
}

void TWinControl::DestroyWnd()
{
    WindowDestroyed(FHandle);
    ReleaseWindowHandle(FHandle);
    FHandle = 0;
    FWindowParams = {};
    FNonClient = {};
}

void TWinControl::CreateHandle()
{
    CreateWnd();
    InvalidateWindow(FHandle);
    // The window's frame is known now, and with it the client area to align in.
    Realign();
    CreateChildHandles();
}

void TWinControl::CreateChildHandles()
{
    for (TControl* child : std::vector<TControl*>(FControls))
        if (auto* window = As<TWinControl>(child); window && window->GetVisible()) window->HandleNeeded();
}

void TWinControl::DestroyHandle()
{
    if (FHandle == 0) return;
    for (TControl* child : std::vector<TControl*>(FControls))
        if (auto* window = As<TWinControl>(child)) window->DestroyHandle();
    DestroyWnd();
}

void TWinControl::ReleaseHandles()
{
    for (TControl* child : FControls)
        if (auto* window = As<TWinControl>(child)) window->ReleaseHandles();
    if (FHandle == 0) return;
    WindowDestroyed(FHandle);
    ReleaseWindowHandle(FHandle);
    FHandle = 0;
    FNonClient = {};
}

void TWinControl::DestroyChildren()
{
    Destroying();
    ReleaseHandles();
    // Each child leaves the list in its own destructor.
    while (!FControls.empty())
        delete FControls.back();
    DestroyComponents();
}

void TWinControl::InsertChild(TControl* control)
{
    FControls.push_back(control);
    if (auto* window = As<TWinControl>(control)) {
        FTabList.push_back(window);
        window->FInTabList = true;
        if (window->FPendingTabOrder >= 0) window->SetTabOrder(window->FPendingTabOrder);
    }
    if (auto* window = As<TWinControl>(control); window && window->GetVisible() && HandleAllocated())
        window->HandleNeeded();
}

void TWinControl::RemoveChild(TControl* control)
{
    // Searched from the back: children mostly leave last first, as when a parent is freed.
    if (auto place = std::find(FControls.rbegin(), FControls.rend(), control); place != FControls.rend())
        FControls.erase(std::next(place).base());
    // The sibling that takes the departing control's place in the tab order.
    TWinControl* following = nullptr;
    if (control->FInTabList)
        if (auto place = std::find(FTabList.rbegin(), FTabList.rend(), control); place != FTabList.rend()) {
            control->FInTabList = false;
            if (auto next = FTabList.erase(std::next(place).base()); next != FTabList.end()) following = *next;
        }
    // The form forgets a focus that lay in the departing control.
    if (TCustomForm* form = GetParentForm(this)) form->ControlRemoved(control, following);
    if (control->GetAlign() != alNone && control->GetVisible()) Realign();
}

void TWinControl::DefaultHandler(TMessage& message)
{
    message.Result = DefWindowProcW(FHandle, message.Msg, message.WParam, message.LParam);
}

void TWinControl::VisibleChanged()
{
    if (!GetVisible()) RemoveFocus();
    if (GetVisible() && GetParent() && GetParent()->HandleAllocated()) HandleNeeded();
}

void TWinControl::EnabledChanged()
{
    if (!GetEnabled()) RemoveFocus();
}

void TWinControl::BoundsChanged(bool moved, bool resized)
{
    if (resized)
        for (TControl* control : std::vector<TControl*>(FControls)) control->FollowAnchors();
    if (resized && HandleAllocated()) CalculateWindowFrame(FHandle);
    if (resized) Realign();
    if (!HandleAllocated()) return;
    if (resized) InvalidateWindow(FHandle);
    if (moved) Perform(WM_MOVE, 0, MAKELPARAM(GetLeft(), GetTop()));
    if (resized) Perform(WM_SIZE, SIZE_RESTORED, MAKELPARAM(GetWidth(), GetHeight()));
}
