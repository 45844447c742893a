#include "platform/ui/WindowHandles.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Deliveries.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace {

struct TWindowEntry {
    TWinControl* Control { nullptr };
    TWndMethod Method; // utility windows only
};

struct TWindowTable {
    std::unordered_map<HWND, TWindowEntry> Windows;
    HWND LastHandle { 0 };

    HWND Add(TWindowEntry entry)
    {
        const HWND handle = ++LastHandle;
        Windows.emplace(handle, std::move(entry));
        return handle;
    }
};

TWindowTable& WindowTable()
{
    static TWindowTable table;
    return table;
}

const TWindowEntry* Find(HWND handle)
{
    auto& windows = WindowTable().Windows;
    auto found = windows.find(handle);
    return found == windows.end() ? nullptr : &found->second;
}

} // namespace

TWinControl* FindControl(HWND handle)
{
    const TWindowEntry* entry = Find(handle);
    return entry ? entry->Control : nullptr;
}

bool IsWindow(HWND handle) { return Find(handle) != nullptr; }

std::vector<TWinControl*> TopLevelWindowControls()
{
    std::vector<std::pair<HWND, TWinControl*>> windows;
    for (const auto& [handle, entry] : WindowTable().Windows)
        if (entry.Control && !entry.Control->GetParent()) windows.emplace_back(handle, entry.Control);
    std::sort(windows.begin(), windows.end());
    std::vector<TWinControl*> controls;
    for (const auto& window : windows) controls.push_back(window.second);
    return controls;
}

HWND AllocateHWnd(TWndMethod method) { return WindowTable().Add({ nullptr, std::move(method) }); }

void DeallocateHWnd(HWND handle)
{
    auto& windows = WindowTable().Windows;
    auto found = windows.find(handle);
    if (found != windows.end() && !found->second.Control) windows.erase(found);
}

bool DeliverToWindow(HWND handle, TMessage& message)
{
    const TWindowEntry* entry = Find(handle);
    if (!entry) return false;
    // A copy, so the procedure can free its window (and with it the original).
    const TWndMethod procedure = entry->Control ? entry->Control->WindowProc : entry->Method;
    const TDeliveryScope delivery(handle);
    if (procedure) procedure(message);
    return true;
}

HWND AllocateWindowHandle(TWinControl* control) { return WindowTable().Add({ control, {} }); }

void ReleaseWindowHandle(HWND handle) { WindowTable().Windows.erase(handle); }
