#pragma once

#include "platform/rtl/Types.h"

#include <vector>

class TTabs;

// The smallest id 0 or more that no tab of a list uses, for a run of tabs added at
// the end: each answer goes on from the last one, and the ids in use are read
// again only when some tab id changed meanwhile or a run outgrew what was read.
class TFreeTabIds {
public:
    // The id for the tab just appended to Tabs (its object may not be made yet).
    Integer Next(TTabs& tabs);
    // That tab now has Id.
    void Taken(Integer id, const TTabs& tabs);

private:
    void ReadUsed(TTabs& tabs);

    std::vector<bool> FUsed; // ids 0..size-1 in use
    Integer FNext { 0 };
    Integer FCount { -1 };
    UInt64 FChanges { 0 };
};
