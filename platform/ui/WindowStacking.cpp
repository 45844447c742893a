#include "platform/ui/WindowStacking.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Screen.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

// Places of raised and lowered windows; the others stand by their handles,
// which count up as windows are made.
struct TStacking {
    std::map<HWND, Int64> Places;
    Int64 NextAbove { Int64 { std::numeric_limits<std::uint32_t>::max() } + 1 };
    Int64 NextBelow { -1 };
};

TStacking& Stacking()
{
    static TStacking stacking;
    return stacking;
}

Int64 PlaceOf(HWND handle)
{
    const auto& places = Stacking().Places;
    const auto found = places.find(handle);
    return found != places.end() ? found->second : static_cast<Int64>(handle);
}

// Windows that went leave their places behind.
void ForgetDestroyedWindows()
{
    std::erase_if(Stacking().Places, [](const auto& place) { return !IsWindow(place.first); });
}

bool IsTopmost(const TWinControl& window) { return (window.WindowParams().ExStyle & WS_EX_TOPMOST) != 0; }

// Forms first by their place among the forms, then the other windows.
struct TRank {
    bool Other { false };
    Int64 Place { 0 };
    auto operator<=>(const TRank&) const = default;
};

TRank RankOf(TWinControl& window)
{
    const auto* form = As<TCustomForm>(&window);
    if (!form || !Screen) return { true, PlaceOf(window.GetHandle()) };
    if (form == Screen->ActiveForm()) return { false, Screen->FormCount() };
    for (Integer i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i) == form) return { false, i };
    return { false, Screen->FormCount() };
}

} // namespace

std::vector<TWinControl*> TopLevelWindowsBottomUp()
{
    ForgetDestroyedWindows();
    std::vector<TWinControl*> windows = TopLevelWindowControls();
    // A minimised form is off the screen.
    std::erase_if(windows, [](TWinControl* window) {
        return !window->GetVisible() || (window->HandleAllocated() && IsIconic(window->GetHandle()));
    });
    std::stable_sort(windows.begin(), windows.end(), [](TWinControl* a, TWinControl* b) {
        if (IsTopmost(*a) != IsTopmost(*b)) return !IsTopmost(*a);
        return RankOf(*a) < RankOf(*b);
    });
    return windows;
}

void RaiseTopLevelWindow(HWND handle)
{
    if (IsWindow(handle)) Stacking().Places[handle] = Stacking().NextAbove++;
}

void LowerTopLevelWindow(HWND handle)
{
    if (IsWindow(handle)) Stacking().Places[handle] = Stacking().NextBelow--;
}
