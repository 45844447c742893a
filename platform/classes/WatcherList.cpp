#include "platform/classes/WatcherList.h"

#include <algorithm>

bool TWatcherList::Contains(const TComponent* watcher) const { return PlaceOf(watcher) >= 0; }

std::ptrdiff_t TWatcherList::PlaceOf(const TComponent* watcher) const
{
    if (!watcher) return -1;
    if (FIndex) {
        const auto found = FIndex->find(watcher);
        return found == FIndex->end() ? -1 : static_cast<std::ptrdiff_t>(found->second);
    }
    const auto found = std::find(FPlaces.begin(), FPlaces.end(), watcher);
    return found == FPlaces.end() ? -1 : found - FPlaces.begin();
}

void TWatcherList::Add(TComponent* watcher)
{
    if (!watcher || Contains(watcher)) return;
    FPlaces.push_back(watcher);
    ++FCount;
    if (FIndex)
        FIndex->emplace(watcher, FPlaces.size() - 1);
    else if (FPlaces.size() > kSearchedLength)
        RebuildIndex();
}

void TWatcherList::Remove(const TComponent* watcher)
{
    const std::ptrdiff_t place = PlaceOf(watcher);
    if (place < 0) return;
    FPlaces[static_cast<std::size_t>(place)] = nullptr;
    --FCount;
    if (FIndex) FIndex->erase(watcher);
    // Places are given back once most of them are empty.
    if (FPlaces.size() > 2 * FCount + kSearchedLength || FCount == 0) Compact();
}

TComponent* TWatcherList::TakeLast()
{
    while (!FPlaces.empty() && !FPlaces.back()) FPlaces.pop_back();
    if (FPlaces.empty()) return nullptr;
    TComponent* last = FPlaces.back();
    FPlaces.pop_back();
    --FCount;
    if (FIndex) FIndex->erase(last);
    return last;
}

void TWatcherList::Compact()
{
    std::erase(FPlaces, nullptr);
    if (FPlaces.size() > kSearchedLength)
        RebuildIndex();
    else
        FIndex.reset();
}

void TWatcherList::RebuildIndex()
{
    if (!FIndex) FIndex = std::make_unique<std::unordered_map<const TComponent*, std::size_t>>();
    FIndex->clear();
    for (std::size_t place = 0; place < FPlaces.size(); ++place)
        if (FPlaces[place]) FIndex->emplace(FPlaces[place], place);
}
