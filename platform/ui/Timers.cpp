#include "platform/ui/Timers.h"

#include "platform/ui/MessageQueue.h"
#include "platform/ui/WindowHandles.h"

#include <algorithm>
#include <vector>

namespace {

struct TTimerEntry {
    HWND Window;
    std::uintptr_t Id;
    Cardinal Interval;
    UInt64 Due;
    UInt64 Order; // set order, for timers due together
};

struct TTimerTable {
    std::vector<TTimerEntry> Timers;
    UInt64 Now { 0 };
    UInt64 LastOrder { 0 };
};

TTimerTable& Table()
{
    static TTimerTable table;
    return table;
}

std::vector<TTimerEntry>::iterator FindTimer(HWND handle, std::uintptr_t id)
{
    auto& timers = Table().Timers;
    return std::find_if(timers.begin(), timers.end(),
        [&](const TTimerEntry& t) { return t.Window == handle && t.Id == id; });
}

void DropTimersOfDestroyedWindows()
{
    auto& timers = Table().Timers;
    std::erase_if(timers, [](const TTimerEntry& t) { return !IsWindow(t.Window); });
}

// The timer that falls due first, no later than Limit; nullptr when none does.
TTimerEntry* NextDue(UInt64 limit)
{
    TTimerEntry* next = nullptr;
    for (TTimerEntry& timer : Table().Timers) {
        if (timer.Due > limit) continue;
        if (!next || timer.Due < next->Due || (timer.Due == next->Due && timer.Order < next->Order)) next = &timer;
    }
    return next;
}

} // namespace

Cardinal GetTickCount() { return static_cast<Cardinal>(Table().Now); }

std::uintptr_t SetTimer(HWND handle, std::uintptr_t id, Cardinal elapse)
{
    if (!IsWindow(handle)) return 0;
    TTimerTable& table = Table();
    const Cardinal interval = std::max(elapse, USER_TIMER_MINIMUM);
    const TTimerEntry timer { handle, id, interval, table.Now + interval, ++table.LastOrder };
    auto found = FindTimer(handle, id);
    if (found != table.Timers.end())
        *found = timer;
    else
        table.Timers.push_back(timer);
    return id;
}

bool KillTimer(HWND handle, std::uintptr_t id)
{
    auto found = FindTimer(handle, id);
    if (found == Table().Timers.end()) return false;
    Table().Timers.erase(found);
    return true;
}

void AdvanceClock(Cardinal ms)
{
    TTimerTable& table = Table();
    const UInt64 target = table.Now + ms;
    for (;;) {
        DropTimersOfDestroyedWindows();
        TTimerEntry* timer = NextDue(target);
        if (!timer) break;
        table.Now = std::max(table.Now, timer->Due);
        // Rescheduled before its handler runs, which may kill or reset it.
        timer->Due = table.Now + timer->Interval;
        const HWND window = timer->Window;
        const std::uintptr_t id = timer->Id;
        PostMessage(window, WM_TIMER, id, 0);
        PumpMessages();
    }
    table.Now = std::max(table.Now, target);
}
