#pragma once

#include "platform/classes/Component.h"
#include "platform/os/SystemMetrics.h"

#include <vector>

class TCustomForm;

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

    explicit TScreen(TComponent* owner) : TComponent(owner) {}

    Integer MonitorCount() const;
    // Index 0..MonitorCount-1; EListError otherwise.
    TMonitor Monitors(Integer index) const;
    TMonitor PrimaryMonitor() const;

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

private:
    friend class TCustomForm;
    void AddForm(TCustomForm* form) { FForms.push_back(form); }
    void RemoveForm(TCustomForm* form);
    void FormActivated(TCustomForm* form);
    void FormHidden(TCustomForm* form);

    std::vector<TCustomForm*> FForms;
    // Visible forms, the most recently activated last.
    std::vector<TCustomForm*> FActivation;
};

// The program's screen object; created and freed with the application object
// (InitializeFormsUnit, FinalizeFormsUnit).
extern TScreen* Screen;
