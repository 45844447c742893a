#include "tools/startup/ControlPlacement.h"

#include "platform/os/RegIniFile.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/Forms.h"
#include "tools/startup/SettingsStores.h"

#include <algorithm>

namespace {

constexpr char16_t kLeft[] = u"Left";
constexpr char16_t kTop[] = u"Top";
constexpr char16_t kWidth[] = u"Width";
constexpr char16_t kHeight[] = u"Height";
constexpr char16_t kMaximized[] = u"Maximized";
constexpr char16_t kMinimized[] = u"Minimized";

String PlacementSection(const String& name) { return u"ControlSize\\" + name; }

struct TPlacement {
    Integer Left;
    Integer Top;
    Integer Width;
    Integer Height;
};

void ClampToConstraints(const TSizeConstraints& constraints, TPlacement& placement)
{
    if (constraints.GetMinHeight() > 0 && placement.Height < constraints.GetMinHeight())
        placement.Height = constraints.GetMinHeight();
    if (constraints.GetMaxHeight() > 0 && placement.Height > constraints.GetMaxHeight())
        placement.Height = constraints.GetMaxHeight();
    if (constraints.GetMinWidth() > 0 && placement.Width < constraints.GetMinWidth())
        placement.Width = constraints.GetMinWidth();
    if (constraints.GetMaxWidth() > 0 && placement.Width > constraints.GetMaxWidth())
        placement.Width = constraints.GetMaxWidth();
}

// A form saved beyond the right or lower edge is pulled back to end at that edge.
void ClampToVirtualDesktop(TPlacement& placement)
{
    const Integer desktopWidth = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const Integer desktopHeight = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    if (placement.Width > desktopWidth)
        placement.Width = desktopWidth;
    if (placement.Height > desktopHeight)
        placement.Height = desktopHeight;
    if (placement.Left > desktopWidth)
        placement.Left = desktopWidth - placement.Width;
    if (placement.Top > desktopHeight)
        placement.Top = desktopHeight - placement.Height;
}

// A form can be taken by its caption bar when the bar lies on a monitor's work area
// from top to bottom and shows at least this much of its length there.
constexpr Integer kReachableCaptionLength = 100;

Integer CaptionBarHeight() { return GetSystemMetrics(SM_CYFRAME) + GetSystemMetrics(SM_CYCAPTION); }

bool CaptionBarOn(const TRect& workArea, const TPlacement& placement)
{
    const Int64 top = placement.Top;
    if (top < workArea.Top || top + CaptionBarHeight() > workArea.Bottom)
        return false;
    const Int64 overlap = std::min<Int64>(Int64(placement.Left) + placement.Width, workArea.Right)
        - std::max<Int64>(placement.Left, workArea.Left);
    return overlap >= std::min(placement.Width, kReachableCaptionLength);
}

bool IsReachable(const TPlacement& placement)
{
    const auto& monitors = DisplayMonitors();
    return std::any_of(monitors.begin(), monitors.end(),
                       [&](const TMonitorInfo& monitor) { return CaptionBarOn(monitor.WorkareaRect, placement); });
}

// Keeps Start where it is as far as the work area allows; a form larger than the
// area starts at its beginning.
Integer IntoArea(Integer start, Integer size, Integer areaStart, Integer areaEnd)
{
    const Int64 latest = Int64(areaEnd) - size;
    return static_cast<Integer>(std::max<Int64>(areaStart, std::min<Int64>(start, latest)));
}

// A form whose caption bar is on no monitor (a monitor was removed, a value was
// damaged) comes whole onto the work area of the nearest monitor.
void MakeReachable(TPlacement& placement)
{
    if (IsReachable(placement))
        return;
    MONITORINFO info;
    const TRect bounds = Bounds(placement.Left, placement.Top, placement.Width, placement.Height);
    if (!GetMonitorInfoW(MonitorFromRect(bounds, MONITOR_DEFAULTTONEAREST), info))
        return;
    placement.Left = IntoArea(placement.Left, placement.Width, info.rcWork.Left, info.rcWork.Right);
    placement.Top = IntoArea(placement.Top, placement.Height, info.rcWork.Top, info.rcWork.Bottom);
}

// A size of no pixels or fewer is a damaged value: the form keeps the size it has.
Integer SavedSize(Integer saved, Integer current) { return saved > 0 ? saved : current; }

} // namespace

void SaveControlPlacement(TControl* control, const String& name, Byte store)
{
    try {
        const String section = PlacementSection(name);
        if (auto* form = As<TForm>(control)) {
            WriteSettingBool(form->GetWindowState() == wsMaximized, section, kMaximized, store);
            WriteSettingBool(form->GetWindowState() == wsMinimized, section, kMinimized, store);
            // The bounds saved last in another state stay.
            if (form->GetWindowState() == wsMaximized)
                return;
        }
        WriteSettingInteger(control->GetLeft(), section, kLeft, store);
        WriteSettingInteger(control->GetTop(), section, kTop, store);
        WriteSettingInteger(control->GetWidth(), section, kWidth, store);
        WriteSettingInteger(control->GetHeight(), section, kHeight, store);
    } catch (...) {
        // Placement is best effort, like every settings write.
    }
}

void SaveFormPlacement(TControl* control, Byte store) { SaveControlPlacement(control, control->GetName(), store); }

void RestoreControlPlacement(TWinControl* control, const String& name, bool withSize, Byte store)
{
    const String section = PlacementSection(name);
    auto readPosition = [&](TPlacement& placement) {
        placement.Left = ReadSettingInteger(section, kLeft, store, control->GetLeft());
        placement.Top = ReadSettingInteger(section, kTop, store, control->GetTop());
    };

    TPlacement placement {};
    readPosition(placement);
    auto* form = As<TForm>(control);
    if (form) {
        const bool maximized = ReadSettingBool(section, kMaximized, store, form->GetWindowState() == wsMaximized);
        const bool minimized = ReadSettingBool(section, kMinimized, store, form->GetWindowState() == wsMinimized);
        form->SetWindowState(maximized ? wsMaximized : minimized ? wsMinimized : wsNormal);
        TRegistryIniFile* settings = SettingsStore(store);
        if (settings && settings->ValueExists(section, kMaximized))
            form->SetPosition(poDesigned);
        if (form->GetWindowState() != wsNormal) {
            placement.Width = form->GetWidth();
            placement.Height = form->GetHeight();
            MakeReachable(placement);
            form->SetLeft(placement.Left);
            form->SetTop(placement.Top);
            return;
        }
    }

    readPosition(placement);
    placement.Width = control->GetWidth();
    placement.Height = control->GetHeight();
    if (withSize) {
        placement.Width = SavedSize(ReadSettingInteger(section, kWidth, store, placement.Width), placement.Width);
        placement.Height = SavedSize(ReadSettingInteger(section, kHeight, store, placement.Height), placement.Height);
    }
    if (form) {
        ClampToVirtualDesktop(placement);
        // The constraints win over the desktop: the platform would enforce them anyway.
        ClampToConstraints(form->Constraints(), placement);
        MakeReachable(placement);
    }
    control->SetBounds(placement.Left, placement.Top, placement.Width, placement.Height);
}

void RestoreFormPlacementEx(TWinControl* control, bool withSize, Byte store)
{
    RestoreControlPlacement(control, control->GetName(), withSize, store);
}

void RestoreFormPlacement(TWinControl* control, Byte store) { RestoreFormPlacementEx(control, true, store); }
