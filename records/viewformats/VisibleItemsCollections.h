#pragma once

#include "records/fields/ViewFormatTypes.h"

#include <array>
#include <memory>

class TObjectCollection;

// Four optional collections of items, one for each output from the screen to the
// spreadsheet. The collections are owned; the items in them are not.
class TVisibleItemsCollections {
public:
    TVisibleItemsCollections() = default;
    ~TVisibleItemsCollections();
    TVisibleItemsCollections(const TVisibleItemsCollections&) = delete;
    TVisibleItemsCollections& operator=(const TVisibleItemsCollections&) = delete;

    // An output outside iv_Screen..iv_Excel raises ERangeError.
    TObjectCollection* GetItems(TDisplayDevice output) const;
    // Frees the collection it replaces, after taking its items out.
    void SetItems(TDisplayDevice output, std::unique_ptr<TObjectCollection> items);
    // Takes every item out of each collection (without freeing it) and frees the collections.
    void Clear();

private:
    static std::size_t Slot(TDisplayDevice output);
    static void Release(std::unique_ptr<TObjectCollection>& items);

    std::array<std::unique_ptr<TObjectCollection>, 4> FItems;
};
