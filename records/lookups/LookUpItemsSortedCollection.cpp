#include "records/lookups/LookUpItemsSortedCollection.h"

#include "records/lookups/CustomLookUp.h"
#include "records/lookups/CustomLookUpItem.h"
#include "tools/intset/IntSetBits.h"

KELVO_DEFINE_STREAMABLE(TLookUpItemsSortedCollection, TCustomSortedCollection)

Integer TLookUpItemsSortedCollection::Compare(TSortKey key1, TSortKey key2) const
{
    if (!LookUp) return 0;
    const Integer index1 = LookUp->IndexOfId(static_cast<const TCustomLookUpItem*>(key1)->GetId());
    const Integer index2 = LookUp->IndexOfId(static_cast<const TCustomLookUpItem*>(key2)->GetId());
    return CompareInt(index1, index2);
}
