#include "platform/ui/Deliveries.h"

#include "platform/ui/ControlRelease.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WindowHandles.h"

#include <algorithm>
#include <vector>

namespace {

struct TDeliveries {
    std::vector<HWND> Open;
    // The windows of the released controls that wait; a handle that names no
    // control any more stands for one freed meanwhile.
    std::vector<HWND> Waiting;
    bool Freeing { false };
};

TDeliveries& Deliveries()
{
    static TDeliveries deliveries;
    return deliveries;
}

void FreeThoseNoLongerWaiting()
{
    TDeliveries& deliveries = Deliveries();
    // Freeing sends messages, whose deliveries close here again.
    if (deliveries.Waiting.empty() || deliveries.Freeing) return;
    deliveries.Freeing = true;
    for (std::size_t i = 0; i < deliveries.Waiting.size();) {
        TWinControl* control = FindControl(deliveries.Waiting[i]);
        if (control && OpenDeliveries(*control) > 0) {
            ++i;
            continue;
        }
        deliveries.Waiting.erase(deliveries.Waiting.begin() + static_cast<std::ptrdiff_t>(i));
        delete control;
    }
    deliveries.Freeing = false;
}

} // namespace

TDeliveryScope::TDeliveryScope(HWND handle) { Deliveries().Open.push_back(handle); }

TDeliveryScope::~TDeliveryScope()
{
    Deliveries().Open.pop_back();
    FreeThoseNoLongerWaiting();
    FreeReleasedControls();
}

Integer OpenDeliveries(const TWinControl& control)
{
    const auto& open = Deliveries().Open;
    return static_cast<Integer>(std::ranges::count_if(open, [&control](HWND handle) {
        const TWinControl* target = FindControl(handle);
        return target && control.ContainsControl(target);
    }));
}

void FreeWhenDeliveriesClose(TWinControl* control)
{
    if (OpenDeliveries(*control) == 0) {
        delete control;
        return;
    }
    Deliveries().Waiting.push_back(control->GetHandle());
}
