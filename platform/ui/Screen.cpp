#include "platform/ui/Screen.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

#include <algorithm>

KELVO_DEFINE_CLASS(TScreen, TComponent)

TScreen* Screen = nullptr;

namespace {

void EraseAll(std::vector<TCustomForm*>& list, TCustomForm* form)
{
    list.erase(std::remove(list.begin(), list.end(), form), list.end());
}

[[noreturn]] void IndexError(Integer index)
{
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
}

} // namespace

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
    if (primary == monitors.end()) primary = monitors.begin();
    return TMonitor(static_cast<Integer>(primary - monitors.begin()), *primary);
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
    EraseAll(FForms, form);
    EraseAll(FActivation, form);
}

void TScreen::FormActivated(TCustomForm* form)
{
    EraseAll(FActivation, form);
    FActivation.push_back(form);
}

void TScreen::FormHidden(TCustomForm* form) { EraseAll(FActivation, form); }
