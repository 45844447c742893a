/*
 * Stores a sub-lookup's integer set in forms as one binary property, SubSet, which the set's own
 * ReadData and WriteData read and write. Clear empties the set.
 */
#include "records/SubSetItems.h"

#include "platform/classes/Filer.h"
#include "platform/classes/PublishedProperties.h"
#include "tools/intset/IntSet.h"

namespace {

const TPublishedProperties& SubSetItemsProperties()
{
    static const TPublishedProperties properties { {}, {}, [](TPersistent& instance, TFiler& filer) {
        TIntSet& set = static_cast<TSubSetItems&>(instance).Set();
        filer.DefineBinaryProperty(u"SubSet", [&set](TStream& data) { set.ReadData(data); },
            [&set](TStream& data) { set.WriteData(data); }, true);
    } };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TSubSetItems, TPersistent, SubSetItemsProperties)

TSubSetItems::TSubSetItems(TSubLookUp* owner) : FOwner(owner), FSet(std::make_unique<TIntSet>()) {}

// Defaulted in this file, where IntSet.h makes TIntSet complete for the unique_ptr's delete.
TSubSetItems::~TSubSetItems() = default;

void TSubSetItems::Clear() { FSet->Clear(); }
