/*
 * Tests for sorted collections that are ordered in one of three ways: by a compare event, by a
 * compare object, or by an overridden virtual Compare. Most tests share one fixture whose
 * collection compares integer keys through an event. They check that Insert and Search agree on
 * where equal and absent keys go. They also check what happens when sorted order or duplicates are
 * switched on or off afterwards, and how that rebuild treats empty slots, a compare that throws,
 * and OnNotify. Further tests cover copies, self-assignment, a compare component that is freed,
 * and two specialised collections ordered by address and holding at most one item.
 */
#include "objects/SortedCollection.h"

#include "objects/ObjectStreamErrors.h"
#include "platform/classes/Component.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Every item in these tests is a TKeyItem or a descendant, because each compare below reads Key
// through an unchecked static_cast.
class TKeyItem : public TStreamableObject {
    KELVO_STREAMABLE(TKeyItem, TStreamableObject)

    explicit TKeyItem(Integer key = 0) : Key(key) {}
    // Creates a plain TKeyItem when no destination is given, lets the base copy its part, then
    // sets Key, so a copy made this way carries the same key.
    void CopyTo(TStreamableObject*& dest) const override
    {
        if (!dest)
            dest = new TKeyItem();
        inherited::CopyTo(dest);
        static_cast<TKeyItem*>(dest)->Key = Key;
    }
    Integer Key;
};
KELVO_DEFINE_STREAMABLE(TKeyItem, TStreamableObject)

Integer CompareKeyItems(TSortKey key1, TSortKey key2)
{
    // The keys are compared explicitly and mapped to -1, 0 or 1 instead of returning a - b, which
    // could overflow for keys far apart.
    const Integer a = static_cast<const TKeyItem*>(key1)->Key;
    const Integer b = static_cast<const TKeyItem*>(key2)->Key;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Wraps CompareKeyItems so a compare-object collection orders items exactly as the event-ordered
// fixture does.
class TKeyComparer : public ICompareKeys {
public:
    Integer CompareKeys(TSortKey key1, TSortKey key2) override { return CompareKeyItems(key1, key2); }
};

// A collection of integer keys ordered by a compare event.
class SortedCollectionTest : public ::testing::Test {
protected:
    // Each fixture test starts with the event set. Without it, insertion order is kept, as
    // WithoutCompareItemsKeepTheirOrder shows.
    SortedCollectionTest() { Collection.OnCompare = CompareKeyItems; }

    // The result of Insert is dropped, so this is only called where every insert is accepted; a
    // refused item stays the caller's.
    void InsertKeys(std::initializer_list<Integer> keys)
    {
        for (Integer key : keys)
            Collection.Insert(new TKeyItem(key));
    }

    static std::vector<Integer> KeysOf(const TObjectCollection& collection)
    {
        std::vector<Integer> keys;
        collection.ForEach([&](TStreamableObject* item) { keys.push_back(static_cast<TKeyItem*>(item)->Key); });
        return keys;
    }

    // The probe lives on the stack; Search only compares against it and never keeps it.
    bool SearchKey(Integer key, Integer& index) const
    {
        const TKeyItem probe(key);
        return Collection.Search(&probe, index);
    }

    TCompareEventSortedCollection Collection;
};

// With keys 1,2,2,3, Search reports index 1, the first 2. Inserting another 2 lands at index 1 as
// well, ahead of the equal keys already there.
TEST_F(SortedCollectionTest, KeepsKeysInOrderAndFindsTheFirstOfEqualKeys)
{
    InsertKeys({ 3, 1, 2, 2 });
    EXPECT_EQ(KeysOf(Collection), (std::vector<Integer> { 1, 2, 2, 3 }));
    Integer index = -1;
    EXPECT_TRUE(SearchKey(2, index));
    EXPECT_EQ(index, 1);
    auto* another = new TKeyItem(2);
    EXPECT_EQ(Collection.Insert(another), 1);
    EXPECT_EQ(Collection.At(1), another);
}

TEST_F(SortedCollectionTest, SearchAnswersTheInsertionPointOfAnAbsentKey)
{
    struct TCase {
        const char* Name;
        bool Sorted;
        std::initializer_list<Integer> Keys;
        Integer Key;
        bool Found;
        Integer Index;
    };
    // In sorted mode an absent key gives the index where it would go; for {2,4}, key 3 gives 1. In
    // unsorted mode an absent key gives -1, and a present key gives its position as stored.
    const TCase cases[] = {
        { "empty", true, {}, 5, false, 0 },
        { "before all", true, { 2, 4 }, 1, false, 0 },
        { "between", true, { 2, 4 }, 3, false, 1 },
        { "after all", true, { 2, 4 }, 9, false, 2 },
        { "unsorted, absent", false, { 4, 2 }, 3, false, -1 },
        { "unsorted, present", false, { 4, 2 }, 2, true, 1 },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture's collection is shared across the cases, so it is emptied first. Index
        // starts at -7 to prove that Search always writes it.
        Collection.FreeAll();
        Collection.SetSorted(c.Sorted);
        InsertKeys(c.Keys);
        Integer index = -7;
        EXPECT_EQ(SearchKey(c.Key, index), c.Found);
        EXPECT_EQ(index, c.Index);
    }
}

// A refused insert returns -1 and leaves the item with the caller, which is why the unique_ptr
// still frees it.
TEST_F(SortedCollectionTest, WithoutDuplicatesAnEqualKeyIsRefusedAndStaysTheCallers)
{
    Collection.SetDuplicates(false);
    InsertKeys({ 1, 2, 3 });
    auto second = std::make_unique<TKeyItem>(2);
    EXPECT_EQ(Collection.Insert(second.get()), -1);
    EXPECT_EQ(Collection.GetCount(), 3);
    Integer index = -1;
    EXPECT_TRUE(SearchKey(2, index));
    EXPECT_EQ(index, 1);
}

TEST_F(SortedCollectionTest, SwitchingDuplicatesOffFreesTheDuplicatesQuietly)
{
    InsertKeys({ 1, 2, 2, 3 });
    Integer notices = 0;
    // The counter is captured by reference, which is why the handler is cleared before the counter
    // goes out of scope.
    Collection.OnNotify = [&](TObject*, TStreamableObject*, Byte) { ++notices; };
    Collection.SetDuplicates(false);
    EXPECT_EQ(KeysOf(Collection), (std::vector<Integer> { 1, 2, 3 }));
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(Collection.OnNotify); // restored after the rebuild
    EXPECT_TRUE(Collection.Modified);
    // The fixture's collection reports its releases when it goes, after the counter.
    Collection.OnNotify = nullptr;
}

// In unsorted mode items are appended in call order; switching sorted on then reorders the items
// already held.
TEST_F(SortedCollectionTest, UnsortedModeAppendsAndSortingAgainRebuilds)
{
    Collection.SetSorted(false);
    InsertKeys({ 3, 1, 2 });
    EXPECT_EQ(KeysOf(Collection), (std::vector<Integer> { 3, 1, 2 }));
    Collection.SetSorted(true);
    EXPECT_EQ(KeysOf(Collection), (std::vector<Integer> { 1, 2, 3 }));
}

// With duplicates off and unsorted, only the very same pointer is refused; a new object with an
// equal key is still appended at index 1.
TEST_F(SortedCollectionTest, UnsortedWithoutDuplicatesRefusesOnlyTheSameReference)
{
    Collection.SetDuplicates(false);
    Collection.SetSorted(false);
    auto* item = new TKeyItem(1);
    EXPECT_EQ(Collection.Insert(item), 0);
    EXPECT_EQ(Collection.Insert(item), -1);
    EXPECT_EQ(Collection.Insert(new TKeyItem(1)), 1);
}

TEST_F(SortedCollectionTest, SortedInsertOfNoItemIsRefusedWithAnError)
{
    // A null item is rejected only in sorted mode; CopyKeepsOrderFlagsAndEventEvenForEmptySlots
    // appends nulls while unsorted.
    EXPECT_THROW(Collection.Insert(nullptr), ECollectionError);
}

// The copy made by CopyTo into a null destination is a new collection pointing at the same
// comparer, not a copy of it, and it keeps the key order.
TEST_F(SortedCollectionTest, CompareObjectOrdersItsCollection)
{
    TKeyComparer comparer;
    TCompareObjectSortedCollection collection;
    collection.CompareObject = &comparer;
    for (Integer key : { 5, 3, 4 })
        collection.Insert(new TKeyItem(key));
    EXPECT_EQ(KeysOf(collection), (std::vector<Integer> { 3, 4, 5 }));
    EXPECT_EQ(collection.FindIndex(collection.At(2)), 2);

    TStreamableObject* dest = nullptr;
    collection.CopyTo(dest);
    // Ownership is taken before ASSERT_NE so the copy is freed even when the assertion ends the
    // test.
    std::unique_ptr<TStreamableObject> owned(dest);
    auto* copy = As<TCompareObjectSortedCollection>(dest);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->CompareObject, &comparer);
    EXPECT_EQ(KeysOf(*copy), (std::vector<Integer> { 3, 4, 5 }));
}

TEST_F(SortedCollectionTest, WithoutCompareItemsKeepTheirOrder)
{
    TCompareEventSortedCollection collection;
    for (Integer key : { 5, 3, 4 })
        collection.Insert(new TKeyItem(key));
    EXPECT_EQ(KeysOf(collection), (std::vector<Integer> { 5, 3, 4 }));
}

// The two null slots count toward the copy's 4 items, and both flags and the compare event carry
// over.
TEST_F(SortedCollectionTest, CopyKeepsOrderFlagsAndEventEvenForEmptySlots)
{
    Collection.SetSorted(false);
    InsertKeys({ 3, 1 });
    Collection.Insert(nullptr);
    Collection.Insert(nullptr);
    Collection.SetDuplicates(false);
    TStreamableObject* dest = nullptr;
    Collection.CopyTo(dest);
    std::unique_ptr<TStreamableObject> owned(dest);
    auto& copy = *As<TCompareEventSortedCollection>(dest);
    EXPECT_EQ(copy.GetCount(), 4);
    EXPECT_FALSE(copy.GetSorted());
    EXPECT_FALSE(copy.GetDuplicates());
    EXPECT_TRUE(copy.OnCompare);
    EXPECT_EQ(static_cast<TKeyItem*>(copy.At(0))->Key, 3);
}

// Switching to sorted leaves 2 items out of 3 slots: the null slot is dropped.
TEST_F(SortedCollectionTest, RebuildDropsEmptySlots)
{
    Collection.SetSorted(false);
    InsertKeys({ 2 });
    Collection.Insert(nullptr);
    InsertKeys({ 1 });
    Collection.SetSorted(true);
    EXPECT_EQ(KeysOf(Collection), (std::vector<Integer> { 1, 2 }));
}

// Ordered through the virtual Compare alone: what the offered compares must match.
class TVirtualKeyCollection : public TCustomSortedCollection {
public:
    // This reference collection is ordered only by the overridden Compare. Its Search results are
    // what the event and object collections must reproduce.
    Integer Compare(TSortKey key1, TSortKey key2) const override { return CompareKeyItems(key1, key2); }
};

TEST(SortedCollectionSearchCompareTest, OfferedComparesAnswerAsTheVirtualCompare)
{
    const std::initializer_list<Integer> keyLists[] = {
        {}, { 4 }, { 2, 2, 2 }, { 1, 3, 3, 5, 7, 7, 7, 9 }, { 0, 0, 1, 2, 2, 4, 4, 4, 4, 6 },
    };
    TKeyComparer comparer;
    for (const auto& keys : keyLists) {
        TVirtualKeyCollection reference;
        TCompareEventSortedCollection byEvent;
        byEvent.OnCompare = CompareKeyItems;
        TCompareObjectSortedCollection byObject;
        byObject.CompareObject = &comparer;
        const struct {
            const char* Name;
            TCustomSortedCollection& Collection;
        } offering[] = { { "compare event", byEvent }, { "compare object", byObject } };
        for (Integer key : keys) {
            reference.Insert(new TKeyItem(key));
            for (const auto& o : offering)
                o.Collection.Insert(new TKeyItem(key));
        }
        // Probing -1 to 10 covers keys below, between and above every list (largest key 9), as
        // well as each key that is present.
        for (Integer key = -1; key <= 10; ++key) {
            const TKeyItem probe(key);
            Integer expectedIndex = -7;
            const bool expectedFound = reference.Search(&probe, expectedIndex);
            for (const auto& o : offering) {
                SCOPED_TRACE(testing::Message() << o.Name << ", key " << key << " of " << keys.size() << " keys");
                Integer index = -7;
                EXPECT_EQ(o.Collection.Search(&probe, index), expectedFound);
                EXPECT_EQ(index, expectedIndex);
            }
        }
    }
}

// A descendant with a Compare of its own: the event's offered compare must not bypass it.
class TReversedEventCollection : public TCompareEventSortedCollection {
public:
    // Swapping the arguments gives descending order, and Search must go through this override too.
    Integer Compare(TSortKey key1, TSortKey key2) const override
    {
        return TCompareEventSortedCollection::Compare(key2, key1);
    }
};

TEST(SortedCollectionSearchCompareTest, DescendantsWithTheirOwnCompareAreSearchedByIt)
{
    TReversedEventCollection collection;
    collection.OnCompare = CompareKeyItems;
    for (Integer key : { 1, 3, 2 })
        collection.Insert(new TKeyItem(key));
    std::vector<Integer> keys;
    collection.ForEach([&](TStreamableObject* item) { keys.push_back(static_cast<TKeyItem*>(item)->Key); });
    // If Search used the event's plain compare, the probe 0 would land at index 0; through the
    // reversed Compare it belongs after 3,2,1, at index 3.
    EXPECT_EQ(keys, (std::vector<Integer> { 3, 2, 1 }));
    const TKeyItem probe(0);
    Integer index = -7;
    EXPECT_FALSE(collection.Search(&probe, index));
    EXPECT_EQ(index, 3);
}

// Items are expected in strictly descending address order, IndexOf must find each item, and an
// item that was never inserted gives -1.
TEST(SortPtrCollectionTest, HoldsItemsInDescendingAddressOrder)
{
    TSortPtrCollection collection;
    std::vector<TKeyItem*> items;
    for (int i = 0; i < 8; ++i) {
        items.push_back(new TKeyItem(i));
        collection.Insert(items.back());
    }
    for (Integer i = 1; i < collection.GetCount(); ++i)
        EXPECT_GT(reinterpret_cast<std::uintptr_t>(collection.At(i - 1)), reinterpret_cast<std::uintptr_t>(collection.At(i)));
    for (TKeyItem* item : items)
        EXPECT_EQ(collection.At(collection.IndexOf(item)), item);
    TKeyItem stranger;
    EXPECT_EQ(collection.IndexOf(&stranger), -1);
}

// Once one item is held, any further item is refused whatever its key, so refused items stay with
// the unique_ptr.
TEST(FileFormatsCollTest, WithoutDuplicatesHoldsAtMostOneItem)
{
    TFileFormatsColl collection;
    collection.SetDuplicates(false);
    EXPECT_EQ(collection.Insert(new TKeyItem(1)), 0);
    for (Integer key : { 2, 3 }) {
        auto item = std::make_unique<TKeyItem>(key);
        EXPECT_EQ(collection.Insert(item.get()), -1);
    }
    EXPECT_EQ(collection.GetCount(), 1);
}

} // namespace

namespace {

// A compare object that is a component, as a form's compare component is.
class TCompareKeysComponent : public TComponent, public ICompareKeys {
    // A component that is also a compare object, so it can be owned by another component and freed
    // with it.
    KELVO_CLASS(TCompareKeysComponent, TComponent)

    explicit TCompareKeysComponent(TComponent* owner) : TComponent(owner) {}
    Integer CompareKeys(TSortKey key1, TSortKey key2) override { return CompareKeyItems(key1, key2); }
};
KELVO_DEFINE_CLASS(TCompareKeysComponent, TComponent)

// A key and the position it was inserted at, to tell equal keys apart.
class TTaggedKeyItem : public TKeyItem {
    KELVO_STREAMABLE(TTaggedKeyItem, TKeyItem)

    explicit TTaggedKeyItem(Integer key = 0, Integer tag = 0) : TKeyItem(key), Tag(tag) {}
    Integer Tag;
};
KELVO_DEFINE_STREAMABLE(TTaggedKeyItem, TKeyItem)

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
    // The mode is set before filling: false appends everything for a later rebuild, true inserts
    // each item into place.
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
    // 37 and 23 share no factor, so the keys run through all 23 values (0, 14, 5, ...). The 200
    // keys give 16 values nine times and 7 values eight times, making long runs of equal keys.
    const std::vector<Integer> many = [] {
        std::vector<Integer> keys;
        for (Integer i = 0; i < 200; ++i)
            keys.push_back((i * 37) % 23);
        return keys;
    }();
    // The last three compares define no order at all; the rebuild must still match one-by-one
    // insertion for them.
    const TRebuildCase cases[] = {
        { "empty", {}, CompareKeyItems },
        { "one", { 4 }, CompareKeyItems },
        { "equal keys", { 2, 2, 2, 2 }, CompareKeyItems },
        { "mixed", { 3, 1, 2, 3, 1, 1, 5, 2, 0, 3 }, CompareKeyItems },
        { "many runs", many, CompareKeyItems },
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
            // One collection is filled unsorted and sorted once; the other is built by sorted
            // inserts. Both must end with the same key and tag pairs.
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
    collection.OnCompare = CompareKeyItems;
    // Keys 2,1,2,3,1 get tags 0 to 4. Sorting with latest first gives
    // (1,4),(1,1),(2,2),(2,0),(3,3), and dropping duplicates keeps (1,4),(2,2),(3,3).
    FillTagged(collection, { 2, 1, 2, 3, 1 }, false);
    collection.SetSorted(true);
    collection.SetDuplicates(false);
    EXPECT_EQ(KeyTagsOf(collection), (TKeyTags { { 1, 4 }, { 2, 2 }, { 3, 3 } }));
}

} // namespace

// Freeing the form frees the compare component it owns, and the collection's CompareObject must
// then read null.
TEST(CompareObjectSortedCollectionTest, ForgetsACompareComponentThatIsFreed)
{
    auto form = std::make_unique<TComponent>(nullptr);
    auto* compare = new TCompareKeysComponent(form.get());
    TCompareObjectSortedCollection collection;
    collection.CompareObject = compare;
    collection.Insert(new TKeyItem(2));
    collection.Insert(new TKeyItem(1));
    EXPECT_EQ(static_cast<TKeyItem*>(collection.At(0))->Key, 1);

    form.reset();
    EXPECT_EQ(collection.CompareObject.Get(), nullptr);
    // Without a compare object an item goes last.
    collection.Insert(new TKeyItem(0));
    // With no compare object, key 0 is appended at index 2 rather than sorted to the front.
    EXPECT_EQ(static_cast<TKeyItem*>(collection.At(2))->Key, 0);
}

TEST(CompareObjectSortedCollectionTest, ACopyWatchesTheCompareComponentOnItsOwn)
{
    auto compare = std::make_unique<TCompareKeysComponent>(nullptr);
    TCompareObjectSortedCollection collection;
    collection.CompareObject = compare.get();
    TStreamableObject* dest = nullptr;
    collection.CopyTo(dest);
    std::unique_ptr<TStreamableObject> copy(dest);
    auto& sortedCopy = static_cast<TCompareObjectSortedCollection&>(*copy);
    EXPECT_EQ(sortedCopy.CompareObject.Get(), compare.get());

    // The original drops its reference before the component is freed, so only the copy's own watch
    // can clear the copy's pointer.
    collection.CompareObject = nullptr;
    compare.reset();
    EXPECT_EQ(sortedCopy.CompareObject.Get(), nullptr);
}

TEST_F(SortedCollectionTest, ACompareThatFailsDuringARebuildLosesNoItem)
{
    InsertKeys({ 5, 1, 4, 2, 3 });
    int compares = 0;
    // The fourth compare throws and the others compare in reverse, so the rebuild fails partway
    // through reordering.
    Collection.OnCompare = [&compares](TSortKey key1, TSortKey key2) -> Integer {
        if (++compares == 4)
            throw Exception(u"compare failed");
        return CompareKeyItems(key2, key1);
    };
    EXPECT_THROW(Collection.SetSorted(true), Exception);
    // Only the set of keys is checked, because the order after a failed rebuild is not asserted.
    std::vector<Integer> keys = KeysOf(Collection);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<Integer> { 1, 2, 3, 4, 5 }));
}

// Assigning a collection to itself must keep every item, both for the sorted collection and for a
// plain TObjectCollection.
TEST_F(SortedCollectionTest, AssignToItselfKeepsEveryItem)
{
    InsertKeys({ 1, 2, 3 });
    Collection.Assign(&Collection);
    EXPECT_EQ(KeysOf(Collection), (std::vector<Integer> { 1, 2, 3 }));
    TObjectCollection plain;
    plain.Insert(new TKeyItem(7));
    plain.Assign(&plain);
    EXPECT_EQ(plain.GetCount(), 1);
}
