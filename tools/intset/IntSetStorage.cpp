#include "tools/intset/IntSetStorage.h"

#include <cstdlib>
#include <new>

#include <sys/mman.h>

namespace {

constexpr std::size_t HugePageSize = std::size_t { 2 } << 20;
// Below this a run lives with the allocator's small blocks, which it reuses without faults.
constexpr std::size_t HugeRunBytes = 2 * HugePageSize;

} // namespace

void* AllocateChunkRun(std::size_t bytes)
{
    if (bytes < HugeRunBytes)
        return ::operator new(bytes);
    const std::size_t rounded = (bytes + HugePageSize - 1) / HugePageSize * HugePageSize;
    void* run = std::aligned_alloc(HugePageSize, rounded);
    if (!run)
        throw std::bad_alloc();
    // Only advice: without huge pages the run works all the same.
    madvise(run, rounded, MADV_HUGEPAGE);
    return run;
}

void FreeChunkRun(void* run, std::size_t bytes)
{
    if (bytes < HugeRunBytes)
        ::operator delete(run);
    else
        std::free(run);
}
