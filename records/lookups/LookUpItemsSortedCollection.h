#pragma once

#include "objects/SortedCollection.h"

#include <unordered_map>

class TCustomLookUp;

// Items of a source list in the source's order (by the positions of their ids);
// without a source every two items are equal. It does not own its items: empty
// it with RemoveAll before it goes.
class TLookUpItemsSortedCollection : public TCustomSortedCollection {
    KELVO_STREAMABLE(TLookUpItemsSortedCollection, TCustomSortedCollection)

    TLookUpItemsSortedCollection() = default;

    TCustomLookUp* LookUp { nullptr };
    // The source position of ids (of their first item; -1 for none), set while a rebuild
    // asks them of a source that does not change meanwhile; the source is asked for
    // the ids it leaves out, and for all without it.
    const std::unordered_map<Integer, Integer>* SourcePositions { nullptr };

    Integer Compare(TSortKey key1, TSortKey key2) const override;
    // The source position of the item with Id, -1 when the source has none.
    Integer SourceIndexOfId(Integer id) const;
};
