#include "objects/MemoryHeadroom.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

bool LoadFilesIntoMemory = false;
bool MemoryCheckEnabled = true;

namespace {

// The user half of a 64-bit address space with 48-bit virtual addresses.
constexpr UInt64 UserAddressSpace = UInt64 { 1 } << 47;

} // namespace

bool MemoryHeadroomPasses(UInt64 addressSpace, UInt64 workingSet)
{
    if (!MemoryCheckEnabled)
        return false;
    return workingSet < addressSpace && addressSpace - workingSet > MemoryHeadroom;
}

UInt64 ProcessAddressSpace()
{
    rlimit limit {};
    if (getrlimit(RLIMIT_AS, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < UserAddressSpace)
        return limit.rlim_cur;
    return UserAddressSpace;
}

UInt64 ProcessWorkingSet()
{
    // statm: total program size, then resident pages.
    std::ifstream statm("/proc/self/statm");
    UInt64 totalPages = 0;
    UInt64 residentPages = 0;
    if (!(statm >> totalPages >> residentPages))
        return 0;
    const long pageSize = sysconf(_SC_PAGESIZE);
    return pageSize > 0 ? residentPages * static_cast<UInt64>(pageSize) : 0;
}

bool MemoryHeadroomTest() { return MemoryHeadroomPasses(ProcessAddressSpace(), ProcessWorkingSet()); }
