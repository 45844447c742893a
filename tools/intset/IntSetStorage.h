#pragma once

#include <cstddef>
#include <vector>

// Big runs go on huge pages where the system offers them: every fresh 4 KB page costs a
// page fault, and those faults, not the copying, dominate building a set of a million chunks.
void* AllocateChunkRun(std::size_t bytes);
void FreeChunkRun(void* run, std::size_t bytes);

template <typename T>
struct TChunkRunAllocator {
    using value_type = T;

    TChunkRunAllocator() = default;
    template <typename U>
    TChunkRunAllocator(const TChunkRunAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(AllocateChunkRun(count * sizeof(T))); }
    void deallocate(T* run, std::size_t count) noexcept { FreeChunkRun(run, count * sizeof(T)); }

    template <typename U>
    bool operator==(const TChunkRunAllocator<U>&) const noexcept { return true; }
};

template <typename T>
using TChunkRun = std::vector<T, TChunkRunAllocator<T>>;
