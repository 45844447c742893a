#include "platform/ui/ControlRelease.h"

#include "platform/classes/ComponentRef.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Deliveries.h"
#include "platform/ui/MessageQueue.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct TReleaseRequest {
    std::unique_ptr<TComponentRef<TControl>> Control;
    UInt64 Number;
    bool Reached { false };
};

struct TReleasedControls {
    std::vector<TReleaseRequest> Requests;
    UInt64 LastNumber { 0 };
    bool Freeing { false };
};

TReleasedControls& Released()
{
    static TReleasedControls released;
    return released;
}

// Handlers of Control may be on the stack while a message to its window tree is handled.
bool HandlersMayRun(const TControl& control)
{
    const TWinControl* root = control.GetParent();
    while (root && root->GetParent()) root = root->GetParent();
    return root && OpenDeliveries(*root) > 0;
}

} // namespace

void TControl::Release()
{
    // Hidden at once so that it no longer counts as shown; freed later.
    Hide();
    FreeWhenLoopComesBack(this);
}

void FreeWhenLoopComesBack(TControl* control)
{
    TReleasedControls& released = Released();
    const bool asked = std::ranges::any_of(
        released.Requests, [control](const TReleaseRequest& request) { return request.Control->Get() == control; });
    if (asked) return;
    const UInt64 number = ++released.LastNumber;
    released.Requests.push_back({ std::make_unique<TComponentRef<TControl>>(control), number });
    PostMessage(0, CM_RELEASE, static_cast<WPARAM>(number));
}

void FreeReleasedControls(const TMsg* handled)
{
    TReleasedControls& released = Released();
    if (handled && handled->hwnd == 0 && handled->message == CM_RELEASE)
        for (TReleaseRequest& request : released.Requests)
            if (request.Number <= static_cast<UInt64>(handled->wParam)) request.Reached = true;
    // Freeing sends messages, whose deliveries close here again.
    if (released.Requests.empty() || released.Freeing) return;
    released.Freeing = true;
    for (std::size_t i = 0; i < released.Requests.size();) {
        TControl* control = released.Requests[i].Control->Get();
        if (control && (!released.Requests[i].Reached || HandlersMayRun(*control))) {
            ++i;
            continue;
        }
        released.Requests.erase(released.Requests.begin() + static_cast<std::ptrdiff_t>(i));
        delete control;
    }
    released.Freeing = false;
}
