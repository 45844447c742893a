#include "records/lookups/SubSetItems.h"

#include "platform/classes/Filer.h"
#include "platform/classes/PublishedProperties.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Writer.h"
#include "tools/intset/IntSet.h"

namespace {

const TPublishedProperties& SubSetItemsProperties()
{
    static const TPublishedProperties properties { {}, {}, [](TPersistent& instance, TFiler& filer) {
        TIntSet& set = static_cast<TSubSetItems&>(instance).Set();
        // The set reads the whole binary value itself, so that its older form (a
        // size of minus the chunk count) loads too.
        filer.DefineProperty(u"SubSet", [&set](TReader& reader) { set.ReadBinaryValue(reader.Stream()); },
            [&set](TWriter& writer) { set.WriteBinaryValue(writer.Stream()); }, true);
    } };
    return properties;
}

} // namespace

KELVO_DEFINE_CLASS_WITH_PROPERTIES(TSubSetItems, TPersistent, SubSetItemsProperties)

TSubSetItems::TSubSetItems(TSubLookUp* owner) : FOwner(owner), FSet(std::make_unique<TIntSet>()) {}

TSubSetItems::~TSubSetItems() = default;

void TSubSetItems::Clear() { FSet->Clear(); }
