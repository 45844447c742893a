#include "platform/ui/Application.h"

#include "platform/rtl/Exceptions.h"
#include "platform/ui/ControlScreen.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/Input.h"
#include "platform/ui/Screen.h"

#include <algorithm>

// The application's hints: it follows the control under the mouse from the mouse
// moves it dispatches and shows that control's hint when the mouse rests on it.

namespace {

// A hint appears this far below the cursor's hot spot, clear of the arrow cursor.
constexpr Integer HintCursorHeightMargin = 20;

bool IsHintWindowClass(const TClassInfo* windowClass)
{
    return windowClass && windowClass->InheritsFrom(THintWindow::ClassInfo()) && windowClass->CreateComponent;
}

// The innermost control at a screen point: the window there, or a control without a
// window of its own that lies on it (the topmost one first).
TControl* ControlAtPoint(TPoint point)
{
    TWinControl* window = FindControl(WindowFromPoint(point));
    if (!window) return nullptr;
    for (Integer i = window->ControlCount(); i-- > 0;) {
        TControl* child = window->Controls(i);
        if (!child->Is<TWinControl>() && child->GetVisible() && ControlScreenBounds(*child).Contains(point))
            return child;
    }
    return window;
}

// The control whose hint shows for Control: the first one up the parent chain that
// shows hints and has one.
TControl* HintControlOf(TControl* control)
{
    for (; control; control = control->GetParent())
        if (control->GetShowHint() && !control->Hint.empty()) return control;
    return nullptr;
}

// The hint of Control or of the first parent that has one.
String HintOf(const TControl* control)
{
    for (; control; control = control->GetParent())
        if (!control->Hint.empty()) return control->Hint;
    return {};
}

TRect ClientRectOnScreen(const TControl& control, const TRect& rect)
{
    const TPoint topLeft = control.ClientToScreen(rect.TopLeft());
    return Bounds(topLeft.X, topLeft.Y, rect.Width(), rect.Height());
}

} // namespace

String GetShortHint(const String& hint)
{
    const std::size_t bar = hint.find(u'|');
    return bar == String::npos ? hint : hint.substr(0, bar);
}

String GetLongHint(const String& hint)
{
    const std::size_t bar = hint.find(u'|');
    return bar == String::npos ? hint : hint.substr(bar + 1);
}

void TApplication::SetShowHint(bool value)
{
    if (value == FShowHint) return;
    FShowHint = value;
    if (FShowHint) return;
    CancelHint();
    FreeHintWindow();
}

void TApplication::SetHint(const String& value)
{
    if (value == FHint) return;
    FHint = value;
    if (OnHint) OnHint(this);
}

void TApplication::SetHintWindowClass(const TClassInfo* value)
{
    if (!IsHintWindowClass(value))
        throw EInvalidOperation(u"Hint window class must be a creatable descendant of THintWindow");
    if (value == FHintWindowClass) return;
    FHintWindowClass = value;
    FreeHintWindow();
}

THintWindow* TApplication::HintWindow()
{
    // The window a hint info's class made stays until a hint asks for another.
    if (FShowHint && FHintWindow) return FHintWindow;
    return HintWindowOfClass(FHintWindowClass);
}

THintWindow* TApplication::HintWindowOfClass(const TClassInfo* windowClass)
{
    if (!FShowHint) return nullptr;
    // A class a handler put into the hint info that cannot make hint windows is ignored.
    if (!IsHintWindowClass(windowClass)) windowClass = FHintWindowClass;
    if (FHintWindow && &FHintWindow->ClassType() != windowClass) FreeHintWindow();
    if (!FHintWindow) {
        TComponent* created = windowClass->CreateComponent(this);
        FHintWindow = As<THintWindow>(created);
        // A factory that builds something else is a broken class info, not a hint window.
        if (!FHintWindow) {
            delete created;
            throw EInvalidOperation(u"Hint window class " + windowClass->ClassName() + u" created no hint window");
        }
    }
    return FHintWindow;
}

void TApplication::FreeHintWindow()
{
    THintWindow* window = FHintWindow;
    FHintWindow = nullptr;
    delete window;
}

void TApplication::HintMessage(const TMsg& msg)
{
    // Keys and clicks take a hint away, also one that is only due.
    if (FHintControl) {
        const THintWindow* window = HintWindow();
        if (window && window->IsHintMsg(msg)) CancelHint();
    }
    // Over a window's frame the pointer is over that control too, so leaving
    // the control from its frame is a leave as well.
    if (msg.message == WM_NCMOUSEMOVE) return SetMouseControl(ControlAtPoint(PointFromLParam(msg.lParam)));
    if (msg.message != WM_MOUSEMOVE) return;
    if (const TWinControl* target = FindControl(msg.hwnd))
        HintMouseMove(target->ClientToScreen(PointFromLParam(msg.lParam)));
}

void TApplication::HintMouseMove(TPoint screenPoint)
{
    TControl* under = ControlAtPoint(screenPoint);
    SetMouseControl(under);
    SetHint(GetLongHint(HintOf(under)));
    if (!FShowHint) return;
    TControl* hintControl = HintControlOf(under);
    if (!hintControl) {
        CancelHint();
        return;
    }
    if (hintControl == FHintControl && FHintCursorRect.Contains(screenPoint)) return;
    const bool wasActive = FHintActive;
    HideHint();
    FHintControl = hintControl;
    FHintCursorRect = ControlScreenBounds(*hintControl);
    StartHintTimer(wasActive ? FHintShortPause : FHintPause, THintTimerMode::Show);
}

void TApplication::Idle()
{
    TPoint cursor;
    GetCursorPos(cursor);
    SetMouseControl(ControlAtPoint(cursor));
}

void TApplication::SetMouseControl(TControl* control)
{
    if (control == FMouseControl) return;
    TControl* previous = FMouseControl;
    FMouseControl = control;
    if (previous) previous->Perform(CM_MOUSELEAVE);
    if (FMouseControl) FMouseControl->Perform(CM_MOUSEENTER);
}

void TApplication::ActivateHint(TPoint cursorPos)
{
    StopHintTimer();
    FHintActive = false;
    TControl* control = FShowHint ? HintControlOf(ControlAtPoint(cursorPos)) : nullptr;
    if (!control) {
        CancelHint();
        return;
    }
    FHintControl = control;

    THintInfo info;
    info.HintControl = control;
    info.HintWindowClass = FHintWindowClass;
    info.HintPos = TPoint { cursorPos.X, cursorPos.Y + HintCursorHeightMargin };
    info.HintMaxWidth = Screen ? Screen->Width() : GetSystemMetrics(SM_CXSCREEN);
    info.HintColor = FHintColor;
    info.CursorRect = control->GetClientRect();
    info.CursorPos = control->ScreenToClient(cursorPos);
    info.HideTimeout = FHintHidePause;
    info.HintStr = GetShortHint(control->Hint);

    bool canShow = control->Perform(CM_HINTSHOW, 0, reinterpret_cast<LPARAM>(&info)) == 0;
    if (canShow && OnShowHint) OnShowHint(info.HintStr, canShow, info);
    // A handler may have freed the control; the free notification forgot it then.
    FHintActive = canShow && FHintControl == control;
    if (FHintActive && !info.HintStr.empty()) {
        if (THintWindow* window = HintWindowOfClass(info.HintWindowClass)) {
            const TRect size = window->CalcHintRect(info.HintMaxWidth, info.HintStr, info.HintData);
            FHintCursorRect = ClientRectOnScreen(*control, info.CursorRect);
            window->SetColor(info.HintColor);
            window->ActivateHint(Bounds(info.HintPos.X + size.Left, info.HintPos.Y + size.Top, size.Width(), size.Height()),
                info.HintStr);
            if (info.ReshowTimeout > 0)
                StartHintTimer(info.ReshowTimeout, THintTimerMode::Show);
            else if (info.HideTimeout > 0)
                StartHintTimer(info.HideTimeout, THintTimerMode::Hide);
            return;
        }
    }
    if (info.ReshowTimeout > 0 && FHintControl)
        StartHintTimer(info.ReshowTimeout, THintTimerMode::Show);
    else
        CancelHint();
}

void TApplication::CancelHint()
{
    HideHint();
    StopHintTimer();
    FHintControl = nullptr;
    FHintActive = false;
    FHintCursorRect = {};
}

void TApplication::HideHint()
{
    if (FHintWindow && FHintWindow->GetVisible()) FHintWindow->ReleaseHandle();
}

void TApplication::StartHintTimer(Integer pause, THintTimerMode mode)
{
    if (!FHintTimer) {
        FHintTimer = std::make_unique<TTimer>(nullptr);
        FHintTimer->SetEnabled(false);
        FHintTimer->SetOnTimer([this](TObject*) { HintTimerExpired(); });
    }
    FHintTimer->SetEnabled(false);
    FHintTimerMode = mode;
    // A pause of 0 still waits for the clock's next tick, as the platform's timers do.
    FHintTimer->SetInterval(static_cast<Cardinal>(std::max(pause, 1)));
    FHintTimer->SetEnabled(true);
}

void TApplication::StopHintTimer()
{
    if (FHintTimer) FHintTimer->SetEnabled(false);
}

void TApplication::HintTimerExpired()
{
    StopHintTimer();
    if (FHintTimerMode == THintTimerMode::Hide) {
        HideHint();
        return;
    }
    TPoint cursor;
    GetCursorPos(cursor);
    ActivateHint(cursor);
}

void TApplication::HintControlFreed()
{
    FHintActive = false;
    // While the application goes, its hint window and timer may be gone already.
    if (IsDestroying()) return;
    HideHint();
    StopHintTimer();
}
