/*
 * Checks TObjectCollection and TNotifyObjectCollection: growth and bounds, list errors and their
 * texts, insertion, removal and freeing with the notices each step sends, iteration over large
 * counts, dropping empty items, progress reporting, the wait cursor, copying, line numbering
 * across items, ids and text output. Probe items record their own destruction in a vector and
 * report emptiness and line counts as configured, so a test can see which items a call freed. The
 * fixture's notifying collection records every notice with the count at that moment, which tells a
 * notice sent before the count changes from one sent after, and it counts change events.
 */
#include "objects/ObjectCollection.h"

#include "objects/ObjectStreamErrors.h"
#include "objects/StreamableObject.h"
#include "platform/os/StringTable.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "resources/ProgramResources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// An item that says whether it is empty and records its own end.
class TProbeItem : public TLinesItem {
    KELVO_STREAMABLE(TProbeItem, TLinesItem)

    TProbeItem() : TProbeItem(false, 1, nullptr) {}
    // Freed may be null; when set, the destructor appends the item, which lets tests tell freeing
    // from removing.
    TProbeItem(bool empty, Integer lines, std::vector<TProbeItem*>* freed) : Empty(empty), Lines(lines), Freed(freed) {}
    ~TProbeItem() override
    {
        if (Freed)
            Freed->push_back(this);
    }

    bool IsEmpty() const override { return Empty; }
    Integer GetLineCount() const override { return Lines; }
    String GetLineText(Integer line, Integer) const override { return Name + u":" + String(1, u'0' + line); }
    String GetName() const override { return Name; }
    void Pack() override { ++PackCalls; }

    bool Empty;
    Integer Lines;
    std::vector<TProbeItem*>* Freed;
    String Name;
    Integer PackCalls { 0 };
};
KELVO_DEFINE_STREAMABLE(TProbeItem, TLinesItem)

// An item that copies itself.
class TCopyableItem : public TLinesItem {
    KELVO_STREAMABLE(TCopyableItem, TLinesItem)

    explicit TCopyableItem(Integer value = 0) : Value(value) {}
    // Creates a TCopyableItem when there is no destination, lets the base copy its part, then
    // copies Value.
    void CopyTo(TStreamableObject*& dest) const override
    {
        if (!dest)
            dest = new TCopyableItem();
        inherited::CopyTo(dest);
        static_cast<TCopyableItem*>(dest)->Value = Value;
    }
    Integer Value;
};
KELVO_DEFINE_STREAMABLE(TCopyableItem, TLinesItem)

class TOtherCollection : public TObjectCollection {
    // A second collection class, used to show that copying across classes is refused.
    KELVO_STREAMABLE(TOtherCollection, TObjectCollection)
};
KELVO_DEFINE_STREAMABLE(TOtherCollection, TObjectCollection)

struct TNotice {
    TStreamableObject* Item;
    Byte Action;
    // The collection's count when the notice was sent.
    Integer CountThen;
    bool operator==(const TNotice&) const = default;
};

// A notifying collection whose notifications and change events are recorded.
class ObjectCollectionTest : public ::testing::Test {
protected:
    ObjectCollectionTest()
    {
        // Each notice is stored with the count at that moment.
        Collection.OnNotify = [this](TObject*, TStreamableObject* item, Byte action) {
            Notices.push_back({ item, action, Collection.GetCount() });
        };
        Collection.OnChange = [this] { ++Changes; };
    }

    TProbeItem* Add(bool empty = false)
    {
        // The collection owns the item from here; Freed shows when it ends.
        auto* item = new TProbeItem(empty, 1, &Freed);
        Collection.Insert(item);
        return item;
    }

    // Declared before the collection, whose destruction frees items that record themselves.
    std::vector<TNotice> Notices;
    std::vector<TProbeItem*> Freed;
    Integer Changes { 0 };
    TNotifyObjectCollection Collection;
};

// --- growth, limits and indexes

TEST_F(ObjectCollectionTest, GrowsByTheGrowthRule)
{
    std::vector<Integer> capacities;
    // Records each new capacity as null items go in one by one.
    for (int i = 0; i < 145; ++i) {
        Collection.Insert(nullptr);
        if (capacities.empty() || capacities.back() != Collection.GetCapacity())
            capacities.push_back(Collection.GetCapacity());
    }
    // Capacity grows one slot at a time up to 17, then by 8, 8, 16, 16, 32 and 48: 25, 33, 49, 65,
    // 97, 145.
    std::vector<Integer> expected;
    for (Integer c = 1; c <= 17; ++c)
        expected.push_back(c);
    for (Integer c : { 25, 33, 49, 65, 97, 145 })
        expected.push_back(c);
    EXPECT_EQ(capacities, expected);
}

TEST_F(ObjectCollectionTest, BadIndexesCapacitiesAndCountsRaiseListErrors)
{
    Add();
    struct TCase {
        const char* Name;
        std::function<void()> Call;
        const char16_t* Message;
    };
    // 0x8000000 is 134217728, beyond the capacity limit; the local item in the InsertAt case must
    // not be taken, since its index fails first.
    const TCase cases[] = {
        { "At beyond Count", [&] { Collection.At(1); }, u"List index out of range" },
        { "At below 0", [&] { Collection.At(-1); }, u"List index out of range" },
        { "DeleteAt beyond Count", [&] { Collection.DeleteAt(1); }, u"List index out of range" },
        { "InsertAt below 0", [&] { TProbeItem item; Collection.InsertAt(-1, &item); }, u"List index out of range" },
        { "capacity below Count", [&] { Collection.SetLimit(0); }, u"List capacity out of bounds (0)" },
        { "capacity beyond the limit", [&] { Collection.SetLimit(0x8000000); }, u"List capacity out of bounds (134217728)" },
        { "negative count", [&] { Collection.SetCount(-1); }, u"List count out of bounds (-1)" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Call();
            ADD_FAILURE() << "no error";
        } catch (const EListError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
        // A failed call leaves the one item in place.
        EXPECT_EQ(Collection.GetCount(), 1);
    }
}

TEST_F(ObjectCollectionTest, ListErrorsTakeTheirTextsFromTheStringTable)
{
    // Replaces the string table so list errors take their texts from these entries, each
    // formatting the bad value with %d.
    InstallStringTable("STRINGTABLE { 64489 \"Indeks %d poza listą\" 65397 \"Pojemność %d\" 65398 \"Liczba %d\" }");
    struct TCase {
        const char* Name;
        std::function<void()> Call;
        const char16_t* Message;
    };
    const TCase cases[] = {
        { "index", [&] { Collection.At(3); }, u"Indeks 3 poza listą" },
        { "capacity", [&] { Collection.SetLimit(-2); }, u"Pojemność -2" },
        { "count", [&] { Collection.SetCount(-4); }, u"Liczba -4" },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        try {
            c.Call();
            ADD_FAILURE() << "no error";
        } catch (const EListError& error) {
            EXPECT_EQ(error.Message(), c.Message);
        }
    }
    // Puts the program's own table back for later tests.
    InstallStringTable(StringTableSource());
}

TEST_F(ObjectCollectionTest, InsertAtWithoutAnItemNamesTheCollection)
{
    try {
        Collection.InsertAt(0, nullptr);
        FAIL() << "no error";
    } catch (const ECollectionError& error) {
        // The error has code -1 and names the collection's class with mark-up; no notice is sent,
        // so the check comes before any notification.
        EXPECT_EQ(error.Code(), -1);
        EXPECT_EQ(error.Message(), u"Próba wstawienia NIL pointer do !BTNotifyObjectCollection!b");
    }
    EXPECT_TRUE(Notices.empty());
}

TEST_F(ObjectCollectionTest, SetCountFillsWithEmptySlotsAndShrinksWithoutFreeing)
{
    TProbeItem* kept = Add();
    // Growing fills the new slots with null; shrinking to 0 frees nothing, so the kept item is
    // deleted here.
    Collection.SetCount(3);
    EXPECT_EQ(Collection.GetCount(), 3);
    EXPECT_EQ(Collection.At(2), nullptr);
    Collection.SetCount(0);
    EXPECT_TRUE(Freed.empty());
    delete kept;
}

// --- notifications

TEST_F(ObjectCollectionTest, InsertIntoAFullCollectionGrowsAndNotifiesBeforeAndAfter)
{
    // A capacity of 1 is full after the first item, so the second insert must grow it, to 2.
    Collection.SetLimit(1);
    TProbeItem* first = Add();
    Notices.clear();
    TProbeItem* second = Add();
    EXPECT_EQ(Collection.GetCapacity(), 2);
    // The before-insert notice sees count 1 and the after-insert notice count 2; one change event
    // per insert gives 2.
    EXPECT_EQ(Notices, (std::vector<TNotice> { { second, caBeforeInsert, 1 }, { second, caInserted, 2 } }));
    EXPECT_EQ(Collection.At(0), first);
    EXPECT_TRUE(Collection.Modified);
    EXPECT_EQ(Changes, 2);
}

TEST_F(ObjectCollectionTest, InsertAtMovesLaterItemsUp)
{
    TProbeItem* a = Add();
    TProbeItem* b = Add();
    auto* c = new TProbeItem();
    EXPECT_EQ(Collection.InsertAt(1, c), 1);
    EXPECT_EQ(Collection.At(0), a);
    EXPECT_EQ(Collection.At(1), c);
    EXPECT_EQ(Collection.At(2), b);
    // An index beyond the count appends: with three items, the item goes to index 3.
    EXPECT_EQ(Collection.InsertAt(10, new TProbeItem()), 3);
}

TEST_F(ObjectCollectionTest, FreeAllEmptiesTheCountBeforeTheFirstRelease)
{
    TProbeItem* a = Add();
    TProbeItem* b = Add();
    Notices.clear();
    Collection.FreeAll();
    const std::vector<TNotice> expected {
        { a, caBeforeFree, 0 }, { a, caFreed, 0 }, { b, caBeforeFree, 0 }, { b, caFreed, 0 },
    };
    // Every notice sees count 0: FreeAll empties the count before releasing the first item, then
    // frees a and b in order and drops the capacity to 0.
    EXPECT_EQ(Notices, expected);
    EXPECT_EQ(Freed, (std::vector<TProbeItem*> { a, b }));
    EXPECT_EQ(Collection.GetCapacity(), 0);
}

TEST_F(ObjectCollectionTest, RemovingKeepsTheItemsAndFreeingFreesThem)
{
    TProbeItem* a = Add();
    TProbeItem* b = Add();
    TProbeItem* c = Add();
    Notices.clear();

    // Delete returns the index the item had, 1, and -1 once it is gone; the item is not freed.
    EXPECT_EQ(Collection.Delete(b), 1);
    EXPECT_EQ(Collection.Delete(b), -1);
    EXPECT_EQ(Notices, (std::vector<TNotice> { { b, caBeforeRemove, 3 }, { b, caRemoved, 2 } }));
    Notices.clear();

    // FreeObject removes and frees: a lands in Freed and c moves to index 0.
    EXPECT_EQ(Collection.FreeObject(a), 0);
    EXPECT_EQ(Notices, (std::vector<TNotice> { { a, caBeforeFree, 2 }, { a, caFreed, 1 } }));
    EXPECT_EQ(Freed, (std::vector<TProbeItem*> { a }));
    EXPECT_EQ(Collection.At(0), c);

    Notices.clear();
    // RemoveAll sends the remove notices but frees nothing, so b and c are deleted by the test.
    Collection.RemoveAll();
    EXPECT_EQ(Notices, (std::vector<TNotice> { { c, caBeforeRemove, 1 }, { c, caRemoved, 0 } }));
    EXPECT_EQ(Freed.size(), 1u);
    delete b;
    delete c;
}

TEST_F(ObjectCollectionTest, FreeWithoutItemsLeavesTheItemsToTheirOwner)
{
    TProbeItem kept(false, 1, nullptr);
    auto collection = std::make_unique<TObjectCollection>();
    collection->Insert(&kept);
    // Destroys the collection but not its items; kept lives on the stack and must stay with it.
    TObjectCollection::FreeWithoutItems(std::move(collection));
    EXPECT_FALSE(kept.IsEmpty()); // still alive: the sanitizer build reports a double free otherwise
}

TEST_F(ObjectCollectionTest, ClearRemovesWithoutFreeing)
{
    // The unique_ptr owns the item, since Clear removes it without freeing.
    std::unique_ptr<TProbeItem> a(Add());
    Changes = 0;
    Collection.Clear();
    EXPECT_EQ(Collection.GetCount(), 0);
    EXPECT_EQ(Collection.GetCapacity(), 0);
    EXPECT_TRUE(Freed.empty());
    EXPECT_GE(Changes, 1);
}

// --- iteration

TEST_F(ObjectCollectionTest, ForEachAndFirstThatVisitEverySlotOfLargeCounts)
{
    // Counts on both sides of 65536 check that every slot is visited, null ones included.
    for (const Integer count : { 65535, 65536, 131072 }) {
        TObjectCollection collection(count);
        for (Integer i = 0; i < count; ++i)
            collection.Insert(nullptr);
        Integer visited = 0;
        collection.ForEach([&](TStreamableObject*) { ++visited; });
        EXPECT_EQ(visited, count);
        Integer tested = 0;
        // The predicate is true only on a call that never comes, so FirstThat tests all count
        // slots and returns null.
        EXPECT_EQ(collection.FirstThat([&](TStreamableObject*) { return ++tested == count + 1; }), nullptr);
        EXPECT_EQ(tested, count);
    }
}

// --- empty items

TEST_F(ObjectCollectionTest, RemoveTrailingEmptyItemsStopsAtTheLastFullItem)
{
    TProbeItem* full1 = Add(false);
    Add(true);
    TProbeItem* full2 = Add(false);
    TProbeItem* empty2 = Add(true);
    // Only the empty item at the end goes; the empty one between full items stays, and the
    // capacity shrinks to the new count 3.
    Collection.RemoveTrailingEmptyItems();
    EXPECT_EQ(Freed, (std::vector<TProbeItem*> { empty2 }));
    EXPECT_EQ(Collection.GetCount(), 3);
    EXPECT_EQ(Collection.At(2), full2);
    EXPECT_EQ(Collection.At(0), full1);
    EXPECT_EQ(Collection.GetCapacity(), 3);
}

TEST_F(ObjectCollectionTest, RemoveEmptyItemsAndPackFreeEveryEmptyItem)
{
    Add(true);
    TProbeItem* full = Add(false);
    Add(true);
    Add(true);
    Collection.Insert(nullptr);
    // Pack frees the three empty probes, drops the null slot, calls Pack on the remaining item and
    // trims the capacity to 1.
    Collection.Pack();
    EXPECT_EQ(Collection.GetCount(), 1);
    EXPECT_EQ(Collection.At(0), full);
    EXPECT_EQ(full->PackCalls, 1);
    EXPECT_EQ(Freed.size(), 3u);
    EXPECT_EQ(Collection.GetCapacity(), 1);

    Add(true);
    Collection.RemoveEmptyItems();
    EXPECT_EQ(Collection.GetCount(), 1);
}

TEST_F(ObjectCollectionTest, IsEmptyWhenNoItemSaysOtherwise)
{
    // A collection is empty when each slot is null or holds an empty item, and also when it has no
    // slots.
    EXPECT_TRUE(Collection.IsEmpty());
    Add(true);
    Collection.Insert(nullptr);
    EXPECT_TRUE(Collection.IsEmpty());
    Add(false);
    EXPECT_FALSE(Collection.IsEmpty());
}

// --- progress

TEST_F(ObjectCollectionTest, ProgressThinsTheHandlerCallsOfLargeCollections)
{
    struct TCase {
        Integer Count;
        std::vector<Double> Percents;
        std::vector<Double> Reported;
    };
    // With step 2, 1 and 3 are dropped while 2, 2.5 (rounded to 2) and 3.5 (rounded to 4) pass,
    // and 999 passes as Count - 1; with step 3, 4 is dropped.
    const TCase cases[] = {
        { 1000, { 1, 2, 2.5, 3, 3.5, 999 }, { 2, 2.5, 3.5, 999 } }, // every 2nd, rounded half to even
        { 499, { 1, 2, 3 }, { 1, 2, 3 } },                     // below 500: every call
        { 1500, { 3, 4, 6, 1499 }, { 3, 6, 1499 } },            // every third; Count - 1 itself always
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Count);
        TObjectCollection collection(c.Count);
        collection.SetCount(c.Count);
        std::vector<Double> reported;
        collection.OnProgress = [&](TObject*, Double percent, bool&) { reported.push_back(percent); };
        // Progress answers true for each value, passed on or not, since nothing cancels.
        for (Double percent : c.Percents)
            EXPECT_TRUE(collection.Progress(percent));
        EXPECT_EQ(reported, c.Reported);
    }
}

TEST_F(ObjectCollectionTest, ProgressAnswersFalseWhenTheHandlerCancels)
{
    Collection.OnProgress = [](TObject*, Double, bool& cancel) { cancel = true; };
    // A handler that sets cancel makes Progress answer false.
    EXPECT_FALSE(Collection.Progress(50));
}

TEST_F(ObjectCollectionTest, RunWithProgressStopsWhenCancelledAndEndsAt100)
{
    for (int i = 0; i < 4; ++i)
        Add();
    std::vector<Double> reported;
    // Cancels at 50, so the run stops before the third item's 75 yet still reports 100 at the end.
    Collection.OnProgress = [&](TObject*, Double percent, bool& cancel) {
        reported.push_back(percent);
        cancel = percent >= 50 && percent < 100;
    };
    Collection.RunWithProgress(false, 0, 0, 0);
    EXPECT_EQ(reported, (std::vector<Double> { 25, 50, 100 }));
}

// --- destruction

// Records every item that its own FreeItem releases.
class TFreeRecordingCollection : public TNotifyObjectCollection {
    KELVO_STREAMABLE(TFreeRecordingCollection, TNotifyObjectCollection)

    std::vector<TStreamableObject*>* Released { nullptr };
    // Records the item before the base frees it; Released must be set before any item is freed.
    void FreeItem(TStreamableObject* item) override
    {
        Released->push_back(item);
        inherited::FreeItem(item);
    }
};
KELVO_DEFINE_STREAMABLE(TFreeRecordingCollection, TNotifyObjectCollection)

TEST(CollectionDestructionTest, ADescendantSeesEveryItemReleasedWhateverFreesIt)
{
    struct TCase {
        const char* Name;
        std::function<void(TFreeRecordingCollection*)> Free;
    };
    // Plain delete, delete through a TStreamableObject pointer, and destruction as an item of
    // another collection: each must route both items through the descendant's FreeItem and send
    // both free notices in order.
    const TCase cases[] = {
        { "delete", [](TFreeRecordingCollection* c) { delete c; } },
        { "through a base pointer", [](TFreeRecordingCollection* c) { std::unique_ptr<TStreamableObject> owner(c); } },
        { "as an item of a collection", [](TFreeRecordingCollection* c) { TObjectCollection outer; outer.Insert(c); } },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<TStreamableObject*> released;
        std::vector<std::pair<TStreamableObject*, Byte>> notices;
        auto* collection = new TFreeRecordingCollection();
        collection->Released = &released;
        collection->OnNotify = [&](TObject*, TStreamableObject* item, Byte action) {
            if (action == caBeforeFree || action == caFreed)
                notices.emplace_back(item, action);
        };
        TStreamableObject* first = new TProbeItem();
        TStreamableObject* second = new TProbeItem();
        collection->Insert(first);
        collection->Insert(second);
        c.Free(collection);
        EXPECT_EQ(released, (std::vector<TStreamableObject*> { first, second }));
        const std::vector<std::pair<TStreamableObject*, Byte>> expected {
            { first, caBeforeFree }, { first, caFreed }, { second, caBeforeFree }, { second, caFreed }
        };
        EXPECT_EQ(notices, expected);
    }
}

TEST_F(ObjectCollectionTest, ACollectionHeldByValueReportsTheReleasesAsWell)
{
    std::vector<Byte> actions;
    {
        TNotifyObjectCollection collection;
        collection.OnNotify = [&](TObject*, TStreamableObject*, Byte action) { actions.push_back(action); };
        collection.Insert(new TProbeItem());
        // Dropping the insert notices leaves only what the destructor sends.
        actions.clear();
    }
    EXPECT_EQ(actions, (std::vector<Byte> { caBeforeFree, caFreed }));
}

// --- the wait cursor of long runs

// Sees the screen's cursor while the collection runs it, and may fail there.
class TCursorWatchingItem : public TLinesItem {
    KELVO_STREAMABLE(TCursorWatchingItem, TLinesItem)

    void UpdateAll() override { Watch(); }
    void RunItem(bool, Integer, Integer, Integer) override { Watch(); }
    // Records the cursor seen while the collection calls the item, then throws if told to.
    void Watch()
    {
        SeenCursor = Screen->GetCursor();
        if (Fails)
            throw Exception(u"item failed");
    }
    TCursor SeenCursor { crDefault };
    bool Fails { false };
};
KELVO_DEFINE_STREAMABLE(TCursorWatchingItem, TLinesItem)

class CollectionWaitCursorTest : public ::testing::Test {
protected:
    // Screen exists only between these two calls.
    void SetUp() override { InitializeFormsUnit(); }
    void TearDown() override { FinalizeFormsUnit(); }
};

TEST_F(CollectionWaitCursorTest, LongRunsShowTheHourglassAndRestoreTheCursorOnEveryWayOut)
{
    struct TCase {
        const char* Name;
        std::function<void(TObjectCollection&)> Run;
        bool Fails;
    };
    const TCase cases[] = {
        { "UpdateAll", [](TObjectCollection& c) { c.UpdateAll(); }, false },
        { "UpdateAll, the item throws", [](TObjectCollection& c) { c.UpdateAll(); }, true },
        { "RunWithProgress", [](TObjectCollection& c) { c.RunWithProgress(true, 1, 2, 3); }, false },
        { "RunWithProgress, the item throws", [](TObjectCollection& c) { c.RunWithProgress(true, 1, 2, 3); }, true },
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A non-default cursor, so the test shows the old cursor comes back rather than a default
        // one.
        Screen->SetCursor(crCross);
        TObjectCollection collection;
        auto* item = new TCursorWatchingItem();
        item->Fails = c.Fails;
        collection.Insert(item);
        if (c.Fails)
            EXPECT_THROW(c.Run(collection), Exception);
        else
            c.Run(collection);
        // The item saw the hourglass during the run, and the cross is back afterwards, also when
        // the item threw.
        EXPECT_EQ(item->SeenCursor, crHourGlass);
        EXPECT_EQ(Screen->GetCursor(), crCross);
    }
}

// --- copying

TEST_F(ObjectCollectionTest, CopyToWithoutDestinationCreatesThisClass)
{
    TNotifyObjectCollection source;
    source.Insert(new TCopyableItem(7));
    source.Insert(new TProbeItem());
    TStreamableObject* dest = nullptr;
    // With a null destination the copy is a new collection of the source's class, which the
    // unique_ptr takes at once.
    source.CopyTo(dest);
    std::unique_ptr<TStreamableObject> owned(dest);
    ASSERT_NE(dest, nullptr);
    EXPECT_EQ(dest->ClassType().Name, StringView(u"TNotifyObjectCollection"));
    auto& copy = static_cast<TObjectCollection&>(*dest);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(static_cast<TCopyableItem*>(copy.At(0))->Value, 7);
    // Items are copied, not shared.
    EXPECT_NE(copy.At(0), source.At(0));
    EXPECT_EQ(copy.At(1), nullptr); // an item that cannot copy itself leaves an empty slot
}

TEST_F(ObjectCollectionTest, CopyToAnExistingDestinationReplacesItsItems)
{
    TObjectCollection source(5);
    source.Insert(new TCopyableItem(1));
    TObjectCollection target;
    target.Insert(new TProbeItem(false, 1, &Freed));
    TStreamableObject* dest = &target;
    // The target's old item is freed and replaced by a copy of the source's, and the target takes
    // the source's capacity 5.
    source.CopyTo(dest);
    EXPECT_EQ(Freed.size(), 1u);
    EXPECT_EQ(target.GetCount(), 1);
    EXPECT_EQ(target.GetCapacity(), 5);
}

TEST_F(ObjectCollectionTest, CopyToACollectionOfAnotherClassChangesNothing)
{
    TOtherCollection source;
    TObjectCollection target;
    target.Insert(new TProbeItem(false, 1, &Freed));
    TStreamableObject* dest = &target;
    // The classes differ, so CopyTo throws before touching the target's item.
    EXPECT_THROW(source.CopyTo(dest), EObjectStream);
    EXPECT_EQ(target.GetCount(), 1);
    EXPECT_TRUE(Freed.empty());
}

// --- lines and ids

TEST_F(ObjectCollectionTest, LinesAreNumberedAcrossItems)
{
    auto add = [&](const char16_t* name, Integer lines) {
        auto* item = new TProbeItem(false, lines, nullptr);
        item->Name = name;
        Collection.Insert(item);
    };
    add(u"a", 2);
    add(u"b", 0);
    add(u"c", 3);
    EXPECT_EQ(Collection.GetLineCount(), 5);
    EXPECT_EQ(Collection.GetLineText(1, 0), u"a:1");
    EXPECT_EQ(Collection.GetLineText(2, 0), u"c:0");
    EXPECT_EQ(Collection.GetLineText(4, 0), u"c:2");
    EXPECT_EQ(Collection.GetLineText(5, 0), u"");
    EXPECT_EQ(Collection.GetLineKind(5), 1);
}

TEST_F(ObjectCollectionTest, IdsGoToTheItemsNotToTheCollection)
{
    TProbeItem* named = Add();
    named->Name = u"named";
    TProbeItem* unnamed = Add();
    Integer counter = 10;
    // Sequential ids go to the items in order, 10 and 11, leaving the counter at 12 and the
    // collection's own id at 0.
    Collection.AssignSequentialId(counter);
    EXPECT_EQ(counter, 12);
    EXPECT_EQ(named->Id, 10);
    EXPECT_EQ(unnamed->Id, 11);
    EXPECT_EQ(Collection.Id, 0);

    // Only the item without a name gets a hashed id, using one counter value.
    Collection.AssignHashedIdsToUnnamed(counter);
    EXPECT_EQ(counter, 13);
    EXPECT_EQ(named->Id, 10);
    EXPECT_NE(unnamed->Id, 11);
}

TEST_F(ObjectCollectionTest, TextFormListsCountItemsAndParts)
{
    Add();
    TProbeItem* flagged = Add();
    // The flag is cleared once the text is written.
    flagged->TextFormFlag = true;
    TStringTextWriter writer;
    Collection.WriteText(writer);
    // Each probe item writes its code 0 and ";", then the collection its part line.
    EXPECT_EQ(writer.Text, u"2\r\n\r\n0;0;\r\n0;\r\n");
    EXPECT_FALSE(flagged->TextFormFlag);
}

} // namespace
