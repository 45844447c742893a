/*
 * Answers display questions from the monitor list and the system metrics, and keeps the program's
 * forms in two lists: FForms in creation order and FActivation, the visible forms with the active
 * one last. TCustomForm changes the lists through its friend methods; each one that can move the
 * active form reads ActiveForm first and ends in ActivationChanged, which sends WM_ACTIVATE to
 * both forms. The cursor part maps TCursor numbers to handles, a program's own FCursors before the
 * stock table, and keeps the one handle shown for the whole process.
 */
#include "platform/ui/Screen.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"
#include "platform/ui/CursorPos.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowHandles.h"

#include <algorithm>
#include <iterator>
#include <utility>

KELVO_DEFINE_CLASS(TScreen, TComponent)

TScreen* Screen = nullptr;

namespace {

// Removes every occurrence, so no copy of a form can linger in either list.
void EraseAll(std::vector<TCustomForm*>& list, TCustomForm* form)
{
    list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

[[noreturn]] void IndexError(Integer index)
{
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
}

} // namespace

TScreen::TScreen(TComponent* owner) : TComponent(owner), FMenuFont(std::make_unique<TFont>())
{
    FMenuFont->SetName(u"Tahoma");
    FMenuFont->SetSize(8);
}

TScreen::~TScreen() = default;

Integer TScreen::MonitorCount() const { return static_cast<Integer>(DisplayMonitors().size()); }

TMonitor TScreen::Monitors(Integer index) const
{
    if (index < 0 || index >= MonitorCount()) IndexError(index);
    return TMonitor(index, DisplayMonitors()[static_cast<std::size_t>(index)]);
}

TMonitor TScreen::PrimaryMonitor() const
{
    // The display always keeps exactly one primary monitor.
    const auto& monitors = DisplayMonitors();
    auto primary = std::find_if(monitors.begin(), monitors.end(), [](const TMonitorInfo& m) { return m.Primary; });
    // Falls back to the first monitor when none is flagged primary.
    if (primary == monitors.end()) primary = monitors.begin();
    return TMonitor(static_cast<Integer>(primary - monitors.begin()), *primary);
}

TMonitor TScreen::MonitorFromPoint(TPoint point) const
{
    const std::size_t index = MonitorIndexAt(point);
    return TMonitor(static_cast<Integer>(index), DisplayMonitors()[index]);
}

TMonitor TScreen::MonitorFromRect(const TRect& rect) const
{
    const std::size_t index = MonitorIndexOfRect(rect);
    return TMonitor(static_cast<Integer>(index), DisplayMonitors()[index]);
}

TMonitor TScreen::MonitorFromWindow(HWND handle) const
{
    TRect rect;
    GetWindowRect(handle, rect);
    return MonitorFromRect(rect);
}

HMONITOR MonitorFromWindow(HWND handle, Cardinal flags)
{
    TRect rect;
    // With a window rectangle the flags go to the rectangle lookup; without one,
    // MONITOR_DEFAULTTONULL gives 0 and any other flag the primary monitor.
    if (GetWindowRect(handle, rect)) return MonitorFromRect(rect, flags);
    if (flags == MONITOR_DEFAULTTONULL) return 0;
    const auto& monitors = DisplayMonitors();
    const auto primary = std::find_if(monitors.begin(), monitors.end(), [](const TMonitorInfo& m) { return m.Primary; });
    // Handles are monitor indices plus one, keeping 0 for no monitor: the monitor at index 1 is
    // handle 2.
    return static_cast<HMONITOR>(primary - monitors.begin()) + 1;
}

Integer TScreen::DesktopLeft() const { return GetSystemMetrics(SM_XVIRTUALSCREEN); }
Integer TScreen::DesktopTop() const { return GetSystemMetrics(SM_YVIRTUALSCREEN); }
Integer TScreen::DesktopWidth() const { return GetSystemMetrics(SM_CXVIRTUALSCREEN); }
Integer TScreen::DesktopHeight() const { return GetSystemMetrics(SM_CYVIRTUALSCREEN); }
TRect TScreen::DesktopRect() const { return Bounds(DesktopLeft(), DesktopTop(), DesktopWidth(), DesktopHeight()); }

Integer TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }
Integer TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }
Integer TScreen::PixelsPerInch() const { return PrimaryMonitor().PixelsPerInch(); }

TCustomForm* TScreen::Forms(Integer index) const
{
    if (index < 0 || index >= FormCount()) IndexError(index);
    return FForms[static_cast<std::size_t>(index)];
}

void TScreen::RemoveForm(TCustomForm* form)
{
    // Read before the lists change so ActivationChanged can tell whether the active form moved.
    TCustomForm* previous = ActiveForm();
    EraseAll(FForms, form);
    EraseAll(FActivation, form);
    // A form being freed hears nothing more.
    ActivationChanged(previous == form ? nullptr : previous);
}

void TScreen::FormActivated(TCustomForm* form)
{
    TCustomForm* previous = ActiveForm();
    // Erasing first keeps each form once, at the top. Example: [A,B,C] with B activated becomes
    // [A,C,B]; previous was C, so C gets WA_INACTIVE and B WA_ACTIVE.
    EraseAll(FActivation, form);
    FActivation.push_back(form);
    ActivationChanged(previous);
}

void TScreen::FormShownInactive(TCustomForm* form)
{
    // A form already visible keeps its place.
    if (std::ranges::find(FActivation, form) != FActivation.end()) return;
    // With no other visible form, the form becomes active even though it was shown inactive.
    if (FActivation.empty()) {
        FormActivated(form);
        return;
    }
    // At the front it lies below every visible form, so the active form stays and no WM_ACTIVATE
    // is sent.
    FActivation.insert(FActivation.begin(), form);
}

void TScreen::FormHidden(TCustomForm* form)
{
    TCustomForm* previous = ActiveForm();
    // Hiding the top form makes the one below it active; hiding any other changes nothing.
    EraseAll(FActivation, form);
    ActivationChanged(previous);
}

namespace {

// 0 for nullptr or for a form whose window is not made yet, so no message goes to it.
HWND WindowOf(TCustomForm* form) { return form && form->HandleAllocated() ? form->GetHandle() : 0; }

} // namespace

void TScreen::ActivationChanged(TCustomForm* previous)
{
    TCustomForm* active = ActiveForm();
    // Reactivating the form already on top sends nothing.
    if (active == previous) return;
    const HWND activeWindow = WindowOf(active);
    const HWND previousWindow = WindowOf(previous);
    // Sent, so the thread's call-window-procedure hooks see the change.
    if (previousWindow) SendMessage(previousWindow, WM_ACTIVATE, WA_INACTIVE, static_cast<LPARAM>(activeWindow));
    // ActiveForm is read again because the WA_INACTIVE handler may change the activation;
    // WA_ACTIVE goes out only while Active is still on top.
    if (activeWindow && ActiveForm() == active) SendMessage(activeWindow, WM_ACTIVATE, WA_ACTIVE, static_cast<LPARAM>(previousWindow));
}

// 0 also before Screen exists.
HWND GetActiveWindow() { return Screen ? WindowOf(Screen->ActiveForm()) : 0; }

// --- Cursors

namespace {

// The table's first entry, crDefault, also serves as the shown cursor at start and as the fallback
// for unknown numbers.
struct TStockCursor {
    TCursor Cursor;
    HCURSOR Handle;
};

// The system's cursors keep their resource numbers as handles; those of the class
// library get numbers of their own above them.
constexpr TStockCursor kStockCursors[] = {
    { crDefault, 32512 }, { crArrow, 32512 }, { crIBeam, 32513 }, { crHourGlass, 32514 }, { crCross, 32515 },
    { crUpArrow, 32516 }, { crSizeNWSE, 32642 }, { crSizeNESW, 32643 }, { crSizeWE, 32644 }, { crSizeNS, 32645 },
    { crSizeAll, 32646 }, { crNo, 32648 }, { crHandPoint, 32649 }, { crAppStart, 32650 }, { crHelp, 32651 },
    { crDrag, 0x10001 }, { crNoDrop, 0x10002 }, { crHSplit, 0x10003 }, { crVSplit, 0x10004 },
    { crMultiDrag, 0x10005 }, { crSQLWait, 0x10006 },
};

HCURSOR& ShownCursor()
{
    // Function-local static, set on first use and shared by GetCursor and SetCursor.
    static HCURSOR cursor = kStockCursors[0].Handle;
    return cursor;
}

} // namespace

HCURSOR GetCursor() { return ShownCursor(); }

// std::exchange stores the new handle and answers the old one.
HCURSOR SetCursor(HCURSOR cursor) { return std::exchange(ShownCursor(), cursor); }

void TControl::SetCursor(TCursor value)
{
    // No CM_CURSORCHANGED when the value is the same.
    if (value == FCursor) return;
    FCursor = value;
    Perform(CM_CURSORCHANGED);
}

TWinControl* TScreen::ActiveControl() const
{
    TCustomForm* form = ActiveForm();
    return form ? form->GetActiveControl() : nullptr;
}

void TScreen::SetCursor(TCursor value)
{
    if (value == FCursor) return;
    FCursor = value;
    // The change shows at once: a fixed value maps through Cursors, while crDefault lets the
    // control under the mouse pick its own through CursorOver, the arrow when no control is there.
    TPoint point;
    GetCursorPos(point);
    ::SetCursor(value != crDefault ? Cursors(value) : CursorOver(FindControl(WindowFromPoint(point))));
}

HCURSOR TScreen::Cursors(TCursor index) const
{
    // crNone is answered before any lookup, so SetCursors also refuses to map it.
    if (index == crNone) return 0;
    // A program's own handle wins over the stock one of the same number.
    if (auto own = FCursors.find(index); own != FCursors.end()) return own->second;
    auto stock = std::ranges::find(kStockCursors, index, &TStockCursor::Cursor);
    return stock != std::end(kStockCursors) ? stock->Handle : kStockCursors[0].Handle;
}

void TScreen::SetCursors(TCursor index, HCURSOR handle)
{
    if (index == crNone) return;
    // Handle 0 erases the entry, so Cursors falls back to the stock handle or the arrow.
    if (handle == 0)
        FCursors.erase(index);
    else
        FCursors[index] = handle;
}

HCURSOR TScreen::CursorOver(const TControl* control) const
{
    // Screen's own cursor overrides every control's while it is not crDefault.
    if (FCursor != crDefault) return Cursors(FCursor);
    return Cursors(control ? control->GetCursor() : crDefault);
}
