/*
 * Keeps a process-wide table from each watched streamable object to its listeners. WatchFree adds
 * a listener, and UnwatchFree removes one and clears the object's FWatched flag once the list is
 * empty. TellFreeListeners is called from a watched object's destructor: it takes the object's
 * entry out and tells each listener once. TFreeNoticeRef and TFreeWatch are listeners that
 * register themselves and drop their pointer when told.
 */
#include "objects/FreeNotice.h"

#include "objects/StreamableObject.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using TListeners = std::vector<IFreeNoticeListener*>;

std::unordered_map<const TStreamableObject*, TListeners>& ListenerTable()
{
    // A function-local static, so the table exists on first use whatever the order of static
    // initialisation.
    static std::unordered_map<const TStreamableObject*, TListeners> table;
    return table;
}

} // namespace

void WatchFree(TStreamableObject& object, IFreeNoticeListener& listener)
{
    // operator[] makes an empty list for a newly watched object; the find below makes a second
    // watch of the same pair count once.
    TListeners& listeners = ListenerTable()[&object];
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end())
        listeners.push_back(&listener);
    object.FWatched = true;
}

void UnwatchFree(TStreamableObject& object, IFreeNoticeListener& listener)
{
    auto& table = ListenerTable();
    const auto found = table.find(&object);
    if (found == table.end())
        return;
    std::erase(found->second, &listener);
    // The table entry and the object's flag go together: both are dropped when the last listener
    // leaves.
    if (found->second.empty()) {
        table.erase(found);
        object.FWatched = false;
    }
}

void TellFreeListeners(TStreamableObject* object) noexcept
{
    auto& table = ListenerTable();
    const auto found = table.find(object);
    if (found == table.end())
        return;
    // Out of the table first: a listener may watch or unwatch other objects meanwhile.
    TListeners listeners = std::move(found->second);
    table.erase(found);
    for (IFreeNoticeListener* listener : listeners)
        listener->WatchedObjectFreed(object);
}

// --- TFreeNoticeRef

TFreeNoticeRef::TFreeNoticeRef(std::function<void(TObject* freed)> onFreed) : FOnFreed(std::move(onFreed)) {}

TFreeNoticeRef::~TFreeNoticeRef()
{
    Set(nullptr);
}

void TFreeNoticeRef::Set(TObject* object)
{
    // Setting the held object again keeps its single registration instead of unwatching and
    // rewatching it.
    if (object == FObject)
        return;
    if (FWatched)
        UnwatchFree(*FWatched, *this);
    FObject = object;
    FWatched = As<TStreamableObject>(object);
    if (FWatched)
        WatchFree(*FWatched, *this);
}

void TFreeNoticeRef::WatchedObjectFreed(TStreamableObject* object)
{
    // A notice about an object this reference no longer holds is ignored.
    if (object != FWatched)
        return;
    TObject* freed = FObject;
    // Both pointers are cleared before OnFreed runs, so the callback sees Get() as null and may
    // call Set again.
    FObject = nullptr;
    FWatched = nullptr;
    if (FOnFreed)
        FOnFreed(freed);
}

// --- TFreeWatch

TFreeWatch::TFreeWatch(TStreamableObject& object) : FObject(&object)
{
    WatchFree(object, *this);
}

TFreeWatch::~TFreeWatch()
{
    // After a freed notice FObject is null and the table no longer lists this watch, so there is
    // nothing to unwatch.
    if (FObject)
        UnwatchFree(*FObject, *this);
}
