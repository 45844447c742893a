#include "controls/tabs/FreeTabIds.h"

#include "controls/tabs/TabId.h"
#include "controls/tabs/TabObject.h"
#include "controls/tabs/Tabs.h"

Integer TFreeTabIds::Next(TTabs& tabs)
{
    const bool current = FChanges == TTabId::Changes() && FCount == tabs.Count() - 1;
    if (!current)
        ReadUsed(tabs);
    for (;; ++FNext) {
        // Ids past what was read may be in use: read again, with room for more than
        // every tab, so that a free id lies within.
        if (FNext >= static_cast<Integer>(FUsed.size()))
            ReadUsed(tabs);
        if (!FUsed[static_cast<std::size_t>(FNext)])
            return FNext;
    }
}

void TFreeTabIds::ReadUsed(TTabs& tabs)
{
    // Twice the count: a run of that many more tabs goes on without reading again.
    const Integer count = tabs.Count();
    FUsed.assign(static_cast<std::size_t>(2 * count + 2), false);
    for (Integer i = 0; i < count; ++i) {
        const Integer id = tabs.TabObject(i)->Id;
        if (id >= 0 && id < static_cast<Integer>(FUsed.size()))
            FUsed[static_cast<std::size_t>(id)] = true;
    }
    FNext = 0;
}

void TFreeTabIds::Taken(Integer id, const TTabs& tabs)
{
    FUsed[static_cast<std::size_t>(id)] = true;
    FChanges = TTabId::Changes();
    FCount = tabs.Count();
}
