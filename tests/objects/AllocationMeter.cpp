#include "tests/objects/AllocationMeter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> BytesInUse { 0 };
std::atomic<std::size_t> PeakInUse { 0 };

void* Allocate(std::size_t size)
{
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (!memory)
        throw std::bad_alloc();
    const std::size_t now = BytesInUse += malloc_usable_size(memory);
    std::size_t peak = PeakInUse.load();
    while (now > peak && !PeakInUse.compare_exchange_weak(peak, now)) {
    }
    return memory;
}

void Release(void* memory) noexcept
{
    if (!memory)
        return;
    BytesInUse -= malloc_usable_size(memory);
    std::free(memory);
}

} // namespace

TAllocationMeter::TAllocationMeter() : FBaseline(BytesInUse.load())
{
    PeakInUse = FBaseline;
}

std::size_t TAllocationMeter::PeakBytes() const
{
    const std::size_t peak = PeakInUse.load();
    return peak > FBaseline ? peak - FBaseline : 0;
}

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, std::size_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { Release(memory); }
