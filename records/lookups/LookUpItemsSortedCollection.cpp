/*
 * Orders items by their position in a source lookup list, taking positions from SourcePositions
 * where it has them and asking the source otherwise.
 */
#include "records/lookups/LookUpItemsSortedCollection.h"

#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "tools/intset/IntSetBits.h"

KELVO_DEFINE_STREAMABLE(TLookUpItemsSortedCollection, TCustomSortedCollection)

Integer TLookUpItemsSortedCollection::Compare(TSortKey key1, TSortKey key2) const
{
    if (!LookUp) return 0;
    return CompareInt(SourceIndexOfId(static_cast<const TCustomLookUpItem*>(key1)->GetId()),
        SourceIndexOfId(static_cast<const TCustomLookUpItem*>(key2)->GetId()));
}

Integer TLookUpItemsSortedCollection::SourceIndexOfId(Integer id) const
{
    if (SourcePositions)
        if (const auto it = SourcePositions->find(id); it != SourcePositions->end()) return it->second;
    // Ids the source lacks all get -1, so such items compare equal and sort before every found
    // one.
    return LookUp->IndexOfId(id);
}
