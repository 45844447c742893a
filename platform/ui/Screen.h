#pragma once

#include "platform/classes/Component.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/Controls.h"

#include <map>
#include <memory>
#include <vector>

class TCustomForm;

// A mouse cursor's handle; 0 shows no cursor.
using HCURSOR = std::intptr_t;
// The cursor shown now, and setting another (answers the one shown before).
HCURSOR GetCursor();
HCURSOR SetCursor(HCURSOR cursor);

// One monitor of the display, as it was when Screen was asked.
class TMonitor {
public:
    TMonitor(Integer monitorNum, const TMonitorInfo& info) : FMonitorNum(monitorNum), FInfo(info) {}

    Integer MonitorNum() const { return FMonitorNum; }
    TRect BoundsRect() const { return FInfo.BoundsRect; }
    TRect WorkareaRect() const { return FInfo.WorkareaRect; }
    Integer Left() const { return FInfo.BoundsRect.Left; }
    Integer Top() const { return FInfo.BoundsRect.Top; }
    Integer Width() const { return FInfo.BoundsRect.Width(); }
    Integer Height() const { return FInfo.BoundsRect.Height(); }
    bool Primary() const { return FInfo.Primary; }
    Integer PixelsPerInch() const { return FInfo.PixelsPerInch; }

private:
    Integer FMonitorNum;
    TMonitorInfo FInfo;
};

// The display and the program's forms. Display values are read from the system
// metrics at every call, so a changed display configuration shows at once.
class TScreen : public TComponent {
    KELVO_CLASS(TScreen, TComponent)

    explicit TScreen(TComponent* owner);
    ~TScreen() override;

    Integer MonitorCount() const;
    // Index 0..MonitorCount-1; EListError otherwise.
    TMonitor Monitors(Integer index) const;
    TMonitor PrimaryMonitor() const;
    // The monitor that holds Point, the primary one when none does.
    TMonitor MonitorFromPoint(TPoint point) const;
    // The monitor with the largest part of Rect (or of the window's rectangle),
    // the primary one when none has any.
    TMonitor MonitorFromRect(const TRect& rect) const;
    TMonitor MonitorFromWindow(HWND handle) const;

    // The font of menus and of lists that pop up like them: the system's menu
    // font. Code may change it for the whole program.
    TFont& MenuFont() { return *FMenuFont; }

    // The virtual desktop: the rectangle around all monitors.
    Integer DesktopLeft() const;
    Integer DesktopTop() const;
    Integer DesktopWidth() const;
    Integer DesktopHeight() const;
    TRect DesktopRect() const;

    // The primary monitor.
    Integer Width() const;
    Integer Height() const;
    Integer PixelsPerInch() const;

    // Every existing form, in the order they were created.
    Integer FormCount() const { return static_cast<Integer>(FForms.size()); }
    // Index 0..FormCount-1; EListError otherwise.
    TCustomForm* Forms(Integer index) const;
    // The form shown or brought forward last that is still visible; nullptr when
    // no form is visible.
    TCustomForm* ActiveForm() const { return FActivation.empty() ? nullptr : FActivation.back(); }
    // The focused control of the active form; nullptr when the form itself has it.
    TWinControl* ActiveControl() const;

    // crDefault lets every control show its own Cursor; any other value shows
    // over all of them (an hourglass while the program is busy). A change shows at once.
    TCursor GetCursor() const { return FCursor; }
    void SetCursor(TCursor value);
    // The handle of a cursor number. crNone has none (0); an unknown number, and
    // crDefault, give the arrow. Handle 0 takes a program's own cursor away again.
    HCURSOR Cursors(TCursor index) const;
    void SetCursors(TCursor index, HCURSOR handle);
    // The handle shown over Control: Screen's cursor unless crDefault, else the
    // control's own, else the arrow.
    HCURSOR CursorOver(const TControl* control) const;

private:
    friend class TCustomForm;
    void AddForm(TCustomForm* form) { FForms.push_back(form); }
    void RemoveForm(TCustomForm* form);
    void FormActivated(TCustomForm* form);
    // A form shown without activation goes below the visible forms.
    void FormShownInactive(TCustomForm* form);
    void FormHidden(TCustomForm* form);
    // The active form changed from Previous: WM_ACTIVATE tells both (lParam: the other one).
    void ActivationChanged(TCustomForm* previous);

    std::vector<TCustomForm*> FForms;
    // Visible forms, the most recently activated last.
    std::vector<TCustomForm*> FActivation;
    TCursor FCursor { crDefault };
    // Cursors that replace or add to the stock ones.
    std::map<TCursor, HCURSOR> FCursors;
    std::unique_ptr<TFont> FMenuFont;
};

// The window of Screen's active form; 0 when no form is active.
HWND GetActiveWindow();
// The monitor of a window's rectangle (SystemMetrics.h); MONITOR_DEFAULTTO* for a
// window on none. A handle that names no window gives the primary monitor, or 0
// with MONITOR_DEFAULTTONULL.
HMONITOR MonitorFromWindow(HWND handle, Cardinal flags);

// The program's screen object; created and freed with the application object
// (InitializeFormsUnit, FinalizeFormsUnit).
extern TScreen* Screen;
