#include "platform/classes/LiveObjects.h"

#include <unordered_map>

namespace {

struct TLiveObjectTable {
    std::unordered_map<TLiveObjectId, TObject*> Objects;
    TLiveObjectId LastId { NoLiveObject };
};

TLiveObjectTable& LiveObjectTable()
{
    static TLiveObjectTable table;
    return table;
}

} // namespace

TLiveObjectId RegisterLiveObject(TObject* object)
{
    TLiveObjectTable& table = LiveObjectTable();
    const TLiveObjectId id = ++table.LastId;
    table.Objects.emplace(id, object);
    return id;
}

void UnregisterLiveObject(TLiveObjectId id)
{
    LiveObjectTable().Objects.erase(id);
}

TObject* FindLiveObject(TLiveObjectId id)
{
    const TLiveObjectTable& table = LiveObjectTable();
    const auto found = table.Objects.find(id);
    return found == table.Objects.end() ? nullptr : found->second;
}
