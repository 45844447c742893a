/*
 * Maps each output from iv_Screen to iv_Excel to one slot holding an owned collection. Replacing
 * or clearing first empties a collection with RemoveAll, so its items outlive it.
 */
#include "records/viewformats/VisibleItemsCollections.h"

#include "objects/ObjectCollection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/IntConversions.h"

TVisibleItemsCollections::~TVisibleItemsCollections() { Clear(); }

std::size_t TVisibleItemsCollections::Slot(TDisplayDevice output)
{
    // Example: iv_Screen maps to slot 0; any value outside the range raises before the array is
    // indexed.
    if (output < iv_Screen || output > iv_Excel) throw ERangeError(u"Range check error (" + IntToStr(output) + u")");
    return static_cast<std::size_t>(output - iv_Screen);
}

TObjectCollection* TVisibleItemsCollections::GetItems(TDisplayDevice output) const { return FItems[Slot(output)].get(); }

void TVisibleItemsCollections::SetItems(TDisplayDevice output, std::unique_ptr<TObjectCollection> items)
{
    std::unique_ptr<TObjectCollection>& slot = FItems[Slot(output)];
    Release(slot);
    slot = std::move(items);
}

void TVisibleItemsCollections::Release(std::unique_ptr<TObjectCollection>& items)
{
    if (!items) return;
    items->RemoveAll();
    items.reset();
}

void TVisibleItemsCollections::Clear()
{
    for (std::unique_ptr<TObjectCollection>& items : FItems) Release(items);
}
