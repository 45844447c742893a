#pragma once

#include "platform/rtl/Types.h"

// The memory-headroom check: the memory stream is used only when it passes.
extern bool LoadFilesIntoMemory;  // read whole files into memory first; never set
extern bool MemoryCheckEnabled;   // the check may pass at all

// Passes when MemoryCheckEnabled and the address space left beyond the working set is
// more than MemoryHeadroom bytes.
bool MemoryHeadroomTest();
bool MemoryHeadroomPasses(UInt64 addressSpace, UInt64 workingSet);
constexpr UInt64 MemoryHeadroom = 0x2AAAAAAAu;
// The address space this process may use (its limit, else the user address space)
// and its resident working set (0 when it cannot be read).
UInt64 ProcessAddressSpace();
UInt64 ProcessWorkingSet();
