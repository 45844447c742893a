#include "objects/SortedCollection.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// A key and the position it was inserted at, to tell equal keys apart.
class TTaggedKeyItem : public TStreamableObject {
    KELVO_STREAMABLE(TTaggedKeyItem, TStreamableObject)

    explicit TTaggedKeyItem(Integer key = 0, Integer tag = 0) : Key(key), Tag(tag) {}
    Integer Key;
    Integer Tag;
};
KELVO_DEFINE_STREAMABLE(TTaggedKeyItem, TStreamableObject)

Integer CompareTaggedKeys(TSortKey key1, TSortKey key2)
{
    const Integer a = static_cast<const TTaggedKeyItem*>(key1)->Key;
    const Integer b = static_cast<const TTaggedKeyItem*>(key2)->Key;
    return a < b ? -1 : (a > b ? 1 : 0);
}

using TKeyTags = std::vector<std::pair<Integer, Integer>>;

TKeyTags KeyTagsOf(const TObjectCollection& collection)
{
    TKeyTags keyTags;
    collection.ForEach([&](TStreamableObject* item) {
        const auto* tagged = static_cast<TTaggedKeyItem*>(item);
        keyTags.emplace_back(tagged->Key, tagged->Tag);
    });
    return keyTags;
}

// Fills Collection with Keys tagged by position, unsorted or one by one in sorted order.
void FillTagged(TCompareEventSortedCollection& collection, const std::vector<Integer>& keys, bool sorted)
{
    collection.SetSorted(sorted);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        auto* item = new TTaggedKeyItem(keys[i], static_cast<Integer>(i));
        if (collection.Insert(item) < 0)
            delete item;
    }
}

struct TRebuildCase {
    const char* Name;
    std::vector<Integer> Keys;
    TCompareKeysEvent Compare;
};

// Switching to sorted order gives what inserting the items one by one in sorted order
// gives: the same order of equal keys, and with duplicates off the same survivors.
TEST(SortedCollectionRebuildTest, SortingOnceMatchesInsertingOneByOne)
{
    const std::vector<Integer> many = [] {
        std::vector<Integer> keys;
        for (Integer i = 0; i < 200; ++i)
            keys.push_back((i * 37) % 23);
        return keys;
    }();
    const TRebuildCase cases[] = {
        { "empty", {}, CompareTaggedKeys },
        { "one", { 4 }, CompareTaggedKeys },
        { "equal keys", { 2, 2, 2, 2 }, CompareTaggedKeys },
        { "mixed", { 3, 1, 2, 3, 1, 1, 5, 2, 0, 3 }, CompareTaggedKeys },
        { "many runs", many, CompareTaggedKeys },
        { "every key equal", { 5, 3, 4, 1 }, [](TSortKey, TSortKey) -> Integer { return 0; } },
        { "no order (always before)", { 5, 3, 4, 1 }, [](TSortKey, TSortKey) -> Integer { return -1; } },
        { "no order (always after)", { 5, 3, 4, 1 }, [](TSortKey, TSortKey) -> Integer { return 1; } },
    };
    for (const TRebuildCase& c : cases)
        for (const bool duplicates : { true, false }) {
            SCOPED_TRACE(testing::Message() << c.Name << (duplicates ? ", duplicates" : ", no duplicates"));
            TCompareEventSortedCollection rebuilt;
            TCompareEventSortedCollection inserted;
            for (TCompareEventSortedCollection* collection : { &rebuilt, &inserted }) {
                collection->OnCompare = c.Compare;
                collection->SetDuplicates(duplicates);
            }
            FillTagged(rebuilt, c.Keys, false);
            rebuilt.SetSorted(true);
            FillTagged(inserted, c.Keys, true);
            EXPECT_EQ(KeyTagsOf(rebuilt), KeyTagsOf(inserted));
        }
}

// Sorting puts equal keys latest first; switching duplicates off then keeps the first
// of each run in the collection's order.
TEST(SortedCollectionRebuildTest, SwitchingDuplicatesOffKeepsTheFirstOfEqualKeys)
{
    TCompareEventSortedCollection collection;
    collection.OnCompare = CompareTaggedKeys;
    FillTagged(collection, { 2, 1, 2, 3, 1 }, false);
    collection.SetSorted(true);
    collection.SetDuplicates(false);
    EXPECT_EQ(KeyTagsOf(collection), (TKeyTags { { 1, 4 }, { 2, 2 }, { 3, 3 } }));
}

} // namespace
