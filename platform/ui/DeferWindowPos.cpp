#include "platform/ui/DeferWindowPos.h"

#include "platform/ui/Controls.h"
#include "platform/ui/WindowHandles.h"

#include <map>
#include <vector>

namespace {

struct TDeferredPos {
    HWND Window;
    Integer X, Y, Width, Height;
    Cardinal Flags;
};

struct TBatches {
    HDWP Last { 0 };
    std::map<HDWP, std::vector<TDeferredPos>> Open;
};

TBatches& Batches()
{
    static TBatches batches;
    return batches;
}

} // namespace

HDWP BeginDeferWindowPos(Integer count)
{
    if (count < 0) return 0;
    TBatches& batches = Batches();
    const HDWP batch = ++batches.Last;
    batches.Open[batch].reserve(static_cast<std::size_t>(count));
    return batch;
}

HDWP DeferWindowPos(HDWP batch, HWND window, HWND, Integer x, Integer y, Integer cx, Integer cy, Cardinal flags)
{
    TBatches& batches = Batches();
    const auto open = batches.Open.find(batch);
    if (open == batches.Open.end()) return 0;
    if (!FindControl(window)) {
        batches.Open.erase(open);
        return 0;
    }
    open->second.push_back({ window, x, y, cx, cy, flags });
    return batch;
}

bool EndDeferWindowPos(HDWP batch)
{
    TBatches& batches = Batches();
    const auto open = batches.Open.find(batch);
    if (open == batches.Open.end()) return false;
    const std::vector<TDeferredPos> positions = std::move(open->second);
    batches.Open.erase(open);
    for (const TDeferredPos& pos : positions) {
        TWinControl* control = FindControl(pos.Window);
        if (!control) continue;
        const bool keepPlace = pos.Flags & SWP_NOMOVE;
        const bool keepSize = pos.Flags & SWP_NOSIZE;
        control->SetBounds(keepPlace ? control->GetLeft() : pos.X, keepPlace ? control->GetTop() : pos.Y,
                           keepSize ? control->GetWidth() : pos.Width, keepSize ? control->GetHeight() : pos.Height);
    }
    return true;
}
