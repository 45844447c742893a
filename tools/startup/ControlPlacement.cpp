#include "tools/startup/ControlPlacement.h"

#include "platform/os/RegIniFile.h"
#include "platform/os/SystemMetrics.h"
#include "platform/ui/Forms.h"
#include "tools/startup/SettingsStores.h"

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
            form->SetLeft(placement.Left);
            form->SetTop(placement.Top);
            return;
        }
    }

    readPosition(placement);
    placement.Width = withSize ? ReadSettingInteger(section, kWidth, store, control->GetWidth()) : control->GetWidth();
    placement.Height = withSize ? ReadSettingInteger(section, kHeight, store, control->GetHeight()) : control->GetHeight();
    if (form) {
        ClampToConstraints(form->Constraints(), placement);
        ClampToVirtualDesktop(placement);
    }
    control->SetBounds(placement.Left, placement.Top, placement.Width, placement.Height);
}

void RestoreFormPlacementEx(TWinControl* control, bool withSize, Byte store)
{
    RestoreControlPlacement(control, control->GetName(), withSize, store);
}

void RestoreFormPlacement(TWinControl* control, Byte store) { RestoreFormPlacementEx(control, true, store); }
