#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class TComponent;

// The components a component tells when it goes, in the order they asked. A
// component that stops watching only empties its place, and a long list keeps
// an index of places, so that thousands of watchers leaving one by one, in any
// order, cost a step each.
class TWatcherList {
public:
    bool Empty() const { return FCount == 0; }
    bool Contains(const TComponent* watcher) const;
    // A watcher already in the list keeps its place.
    void Add(TComponent* watcher);
    void Remove(const TComponent* watcher);
    // The latest watcher, taken out of the list; nullptr when it is empty.
    TComponent* TakeLast();

    template <typename F>
    void ForEach(F&& visit) const
    {
        for (TComponent* watcher : FPlaces)
            if (watcher) visit(watcher);
    }

private:
    // Lists up to this long are searched; longer ones keep the index.
    static constexpr std::size_t kSearchedLength = 16;

    std::ptrdiff_t PlaceOf(const TComponent* watcher) const;
    void Compact();
    void RebuildIndex();

    std::vector<TComponent*> FPlaces;
    std::size_t FCount { 0 };
    std::unique_ptr<std::unordered_map<const TComponent*, std::size_t>> FIndex;
};
