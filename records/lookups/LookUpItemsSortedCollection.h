#pragma once

#include "objects/SortedCollection.h"

class TCustomLookUp;

// Items of a source list in the source's order (by the positions of their ids);
// without a source every two items are equal. It does not own its items: empty
// it with RemoveAll before it goes.
class TLookUpItemsSortedCollection : public TCustomSortedCollection {
    KELVO_STREAMABLE(TLookUpItemsSortedCollection, TCustomSortedCollection)

    TLookUpItemsSortedCollection() = default;

    TCustomLookUp* LookUp { nullptr };

    Integer Compare(TSortKey key1, TSortKey key2) const override;
};
