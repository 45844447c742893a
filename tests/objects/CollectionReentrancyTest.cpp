// Collections changed from inside their own notifications: every action a collection
// sends, answered by a handler that deletes, frees, inserts or moves an item before,
// at or after the current one. Whatever the handler does, no item is lost, none is
// freed twice or used after it was freed, and a sorted collection stays sorted.
#include "objects/ObjectCollection.h"
#include "objects/SortedCollection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Declared ahead because each TTrackedItem keeps a pointer back to the tracker that numbers it.
struct TTracker;

// An item with a key that records its own destruction.
class TTrackedItem : public TLinesItem {
    KELVO_STREAMABLE(TTrackedItem, TLinesItem)

    TTrackedItem() = default;
    TTrackedItem(TTracker* tracker, Integer key);
    ~TTrackedItem() override;

    // Null for a default-made item, whose destructor then records nothing.
    TTracker* Tracker { nullptr };
    Integer Key { 0 };
    // Index of this item in its tracker's Items and Frees, fixed at construction.
    std::size_t Serial { 0 };
};
KELVO_DEFINE_STREAMABLE(TTrackedItem, TLinesItem)

// Every item made for one case, by serial number, and how often each was freed.
struct TTracker {
    // Every item ever made for the case, kept by serial even after it is freed; a freed entry's
    // address is only compared, never followed.
    std::vector<TTrackedItem*> Items;
    // Destructor runs per serial: 0 while alive, and a count above 1 is what ExpectSound reports
    // as freed twice.
    std::vector<int> Frees;
    // The case's destructor deletes those still alive among them, since no collection will.
    std::set<TTrackedItem*> TakenOut; // out of the collection without being freed: ours

    // The constructor registers the new item here; whoever inserts it decides who frees it.
    TTrackedItem* Make(Integer key) { return new TTrackedItem(this, key); }
    bool Alive(std::size_t serial) const { return Frees[serial] == 0; }
};

// Serial is read before the push, so it equals the slot the push fills: the sixth item made gets
// serial 5, and Frees[5] starts at 0.
TTrackedItem::TTrackedItem(TTracker* tracker, Integer key) : Tracker(tracker), Key(key), Serial(tracker->Items.size())
{
    tracker->Items.push_back(this);
    tracker->Frees.push_back(0);
}

TTrackedItem::~TTrackedItem()
{
    // An item without a tracker, such as one made through the default constructor, has no Frees
    // entry to bump.
    if (Tracker)
        ++Tracker->Frees[Serial];
}

// Reads the key of a sort key taken to be a TTrackedItem; the sorted collection of a case holds
// only such items.
Integer KeyOfItem(TSortKey key)
{
    return static_cast<const TTrackedItem*>(key)->Key;
}

// The main test crosses every change with every place, so each value of one meets each value of
// the other.
enum class TChange { Delete, Free, Insert, Move };
enum class TPlace { Before, At, After };

// Turns a change into the verb of the scoped trace; the "?" after the switch only answers a value
// outside the enum.
const char* ChangeName(TChange change)
{
    switch (change) {
    case TChange::Delete: return "deletes";
    case TChange::Free: return "frees";
    case TChange::Insert: return "inserts";
    case TChange::Move: return "moves";
    }
    return "?";
}

const char* PlaceName(TPlace place)
{
    switch (place) {
    case TPlace::Before: return "before";
    case TPlace::At: return "at";
    case TPlace::After: return "after";
    }
    return "?";
}

// One collection of five items (keys 10..50) and a handler that changes it once, at
// the first notification of Action for the trigger item.
class TReentrantCase {
public:
    // The collection is built and filled before OnNotify is set, so the five setup inserts reach
    // no handler; Trigger stays null until an operation's Run names an item.
    TReentrantCase(bool sorted, TChange change, TPlace place, Byte action)
        : FSorted(sorted), FChange(change), FPlace(place), FAction(action)
    {
        if (sorted) {
            auto collection = std::make_unique<TCompareEventSortedCollection>();
            // Keys stay small (5 to 55), so the plain difference cannot overflow: 20 against 40
            // gives -20, which sorts 20 first.
            collection->OnCompare = [](TSortKey a, TSortKey b) { return KeyOfItem(a) - KeyOfItem(b); };
            Collection = std::move(collection);
        } else {
            Collection = std::make_unique<TNotifyObjectCollection>();
        }
        for (Integer key = 10; key <= 50; key += 10)
            Collection->Insert(Tracker.Make(key));
        // Fired is set before Change runs, so the notifications sent by Change's own insert,
        // delete or free return at once instead of changing the collection again.
        Collection->OnNotify = [this](TObject*, TStreamableObject* item, Byte action) {
            if (Fired || item != Trigger || action != FAction)
                return;
            Fired = true;
            Change(item);
        };
    }

    ~TReentrantCase()
    {
        // Members are destroyed in reverse order, which would end Tracker before Collection;
        // resetting first lets the collection free its items while their Frees entries still
        // exist.
        Collection.reset();
        // By address only: an item taken out may have been freed since.
        for (std::size_t serial = 0; serial < Tracker.Items.size(); ++serial)
            if (Tracker.Alive(serial) && Tracker.TakenOut.count(Tracker.Items[serial]))
                delete Tracker.Items[serial];
    }

    // Casts the slot without a range check; callers pass indexes below GetCount.
    TTrackedItem* Item(Integer index) const { return static_cast<TTrackedItem*>(Collection->At(index)); }

    // Linear search by address, so it still finds an item whose slot moved.
    bool Holds(const TTrackedItem* item) const
    {
        for (Integer i = 0; i < Collection->GetCount(); ++i)
            if (Collection->At(i) == item)
                return true;
        return false;
    }

    // Nothing lost, nothing freed twice, nothing listed twice, the order kept.
    void ExpectSound() const
    {
        std::set<const TStreamableObject*> listed;
        for (Integer i = 0; i < Collection->GetCount(); ++i) {
            const auto* item = static_cast<const TTrackedItem*>(Collection->At(i));
            // The ASSERT leaves ExpectSound at once, since a null slot has no serial to check.
            ASSERT_NE(item, nullptr);
            EXPECT_TRUE(listed.insert(item).second) << "listed twice: key " << item->Key;
            EXPECT_TRUE(Tracker.Alive(item->Serial)) << "listed but freed: key " << item->Key;
            // Only neighbours are compared; the chain of such checks makes the whole list sorted.
            if (FSorted && i > 0) {
                EXPECT_LE(Item(i - 1)->Key, item->Key) << "out of order at " << i;
            }
        }
        // This pass runs over every item ever made, including those the handler created.
        for (std::size_t serial = 0; serial < Tracker.Items.size(); ++serial) {
            EXPECT_LE(Tracker.Frees[serial], 1) << "freed twice: item " << serial;
            if (!Tracker.Alive(serial))
                continue;
            TTrackedItem* item = Tracker.Items[serial];
            const bool out = Tracker.TakenOut.count(item) != 0;
            // An alive item must be listed exactly when it was not taken out: one removed without
            // being recorded is lost, and one recorded yet still listed is reported.
            EXPECT_EQ(listed.count(item) != 0, !out) << "item " << serial << (out ? " taken out but listed" : " lost");
        }
    }

    // Holds the sorted kind too, through its TNotifyObjectCollection base, so Change and the
    // operations drive both alike.
    std::unique_ptr<TNotifyObjectCollection> Collection;
    TTracker Tracker;
    // Only notifications about this item reach Change; the operation's Run sets it.
    TStreamableObject* Trigger { nullptr };
    // Where the operation acts while its item is not in the collection.
    Integer Reference { 0 };
    // Lets the handler act once per case and lets the test check that the action was sent at all.
    bool Fired { false };

private:
    // When the current item is listed, base is its index; otherwise it is Reference capped at the
    // last index. With the current item at index 2, Before acts on index 1 and After on 3; on an
    // empty collection base is -1, and the delete, free and move cases do nothing.
    void Change(TStreamableObject* current)
    {
        TNotifyObjectCollection& c = *Collection;
        const Integer now = c.IndexOf(current);
        const Integer base = now >= 0 ? now : std::min(Reference, c.GetCount() - 1);
        const Integer index = base + (FPlace == TPlace::Before ? -1 : FPlace == TPlace::After ? 1 : 0);
        const bool inRange = index >= 0 && index < c.GetCount();
        switch (FChange) {
        case TChange::Delete:
            if (inRange) {
                auto* item = static_cast<TTrackedItem*>(c.At(index));
                // Recorded before Delete, which gives the item back without freeing it, so the
                // case's destructor frees it.
                Tracker.TakenOut.insert(item);
                c.Delete(item);
            }
            break;
        case TChange::Free:
            // The collection frees this one, so it is not recorded as taken out.
            if (inRange)
                c.FreeAt(index);
            break;
        case TChange::Insert: {
            // The new key sits next to the base item's: with base 2 (key 30), Before makes 25, At
            // 30 and After 35; with no base item it starts from 30.
            const Integer key = base >= 0 && base < c.GetCount() ? Item(base)->Key : 30;
            TTrackedItem* item = Tracker.Make(key + (FPlace == TPlace::Before ? -5 : FPlace == TPlace::After ? 5 : 0));
            if (FSorted)
                c.Insert(item);
            else
                c.InsertAt(std::clamp(index, 0, c.GetCount()), item);
            break;
        }
        case TChange::Move:
            if (inRange) {
                TStreamableObject* item = c.At(index);
                // Delete hands the item back and the insert below takes it again, so it is neither
                // taken out nor freed.
                c.Delete(item);
                // To the other end; a sorted collection puts it back where its key goes.
                if (FSorted || index > base)
                    c.Insert(item);
                else
                    c.InsertAt(0, item);
            }
            break;
        }
    }

    // Fixed for the case; Change reads them each time the handler fires.
    bool FSorted;
    TChange FChange;
    TPlace FPlace;
    Byte FAction;
};

// An operation of the collection, the actions it sends and the check of its own effect.
struct TCollectionOperation {
    const char* Name;
    // Each of these actions is tried in turn as the one that fires the handler.
    std::vector<Byte> Actions;
    // Set for InsertAt, which places an item by index; the sorted collection skips it.
    bool PlainOnly;
    // Sets Trigger and Reference, performs the operation and checks its own outcome.
    std::function<void(TReentrantCase&)> Run;
};

// The middle item goes out; freed by the freeing operations, ours after the others.
void ExpectMiddleOut(TReentrantCase& c, TTrackedItem* middle, bool frees)
{
    EXPECT_FALSE(c.Holds(middle)) << "the item stays listed";
    // The non-freeing operations hand the item back, so it is recorded for the case's destructor
    // to delete.
    if (!frees)
        c.Tracker.TakenOut.insert(middle);
}

std::vector<TCollectionOperation> Operations()
{
    // Builds the Run of an operation that removes the middle item, index 2 with key 30; Reference
    // 2 keeps the handler acting around that slot once the item has left it.
    auto removing = [](bool frees, std::function<void(TNotifyObjectCollection&, TTrackedItem*)> remove) {
        return [frees, remove](TReentrantCase& c) {
            TTrackedItem* middle = c.Item(2);
            const std::size_t serial = middle->Serial;
            c.Trigger = middle;
            c.Reference = 2;
            remove(*c.Collection, middle);
            // A freed item's address may be given to an item the handler made.
            if (c.Tracker.Alive(serial))
                ExpectMiddleOut(c, middle, frees);
        };
    };
    // Builds the Run of Insert or InsertAt for a new item with key 35; Reference is slot 2, where
    // InsertAt puts it, or the last index for Insert.
    auto inserting = [](bool at) {
        return [at](TReentrantCase& c) {
            TTrackedItem* item = c.Tracker.Make(35);
            const std::size_t serial = item->Serial;
            c.Trigger = item;
            c.Reference = at ? 2 : c.Collection->GetCount() - 1;
            if (at)
                c.Collection->InsertAt(2, item);
            else
                c.Collection->Insert(item);
            // Unless the handler took it out or freed it, the new item is listed.
            if (c.Tracker.Alive(serial) && !c.Tracker.TakenOut.count(item)) {
                EXPECT_TRUE(c.Holds(item)) << "the inserted item is missing";
            }
        };
    };
    // Builds the Run of RemoveAll or FreeAll with the middle item as trigger; the serials listed
    // beforehand are what the emptying must account for.
    auto wholesale = [](bool frees) {
        return [frees](TReentrantCase& c) {
            std::vector<std::size_t> before;
            for (Integer i = 0; i < c.Collection->GetCount(); ++i)
                before.push_back(c.Item(i)->Serial);
            c.Trigger = c.Item(2);
            c.Reference = 2;
            if (frees) {
                c.Collection->FreeAll();
                // Only what the handler took out survives a FreeAll.
                for (std::size_t serial : before) {
                    if (c.Tracker.Alive(serial)) {
                        EXPECT_TRUE(c.Tracker.TakenOut.count(c.Tracker.Items[serial])) << "item " << serial << " not freed";
                    }
                }
            } else {
                c.Collection->RemoveAll();
                // Every item that was in when the slots were emptied is the caller's now.
                for (std::size_t serial = 0; serial < c.Tracker.Items.size(); ++serial)
                    if (c.Tracker.Alive(serial) && !c.Holds(c.Tracker.Items[serial]))
                        c.Tracker.TakenOut.insert(c.Tracker.Items[serial]);
            }
        };
    };
    // The removing rows share one builder and differ only in how they reach the middle item: by
    // its address or by index 2.
    return {
        { "Insert", { caBeforeInsert, caInserted }, false, inserting(false) },
        { "InsertAt", { caBeforeInsert, caInserted }, true, inserting(true) },
        { "Delete", { caBeforeRemove, caRemoved }, false,
            removing(false, [](TNotifyObjectCollection& c, TTrackedItem* item) { c.Delete(item); }) },
        { "DeleteAt", { caBeforeRemove, caRemoved }, false,
            removing(false, [](TNotifyObjectCollection& c, TTrackedItem*) { c.DeleteAt(2); }) },
        { "FreeAt", { caBeforeFree, caFreed }, false,
            removing(true, [](TNotifyObjectCollection& c, TTrackedItem*) { c.FreeAt(2); }) },
        { "FreeObject", { caBeforeFree, caFreed }, false,
            removing(true, [](TNotifyObjectCollection& c, TTrackedItem* item) { c.FreeObject(item); }) },
        { "RemoveAll", { caBeforeRemove, caRemoved }, false, wholesale(false) },
        { "FreeAll", { caBeforeFree, caFreed }, false, wholesale(true) },
    };
}

TEST(CollectionReentrancyTest, EveryActionSurvivesAHandlerThatChangesTheCollection)
{
    const TChange changes[] = { TChange::Delete, TChange::Free, TChange::Insert, TChange::Move };
    const TPlace places[] = { TPlace::Before, TPlace::At, TPlace::After };
    // With 12 handlers per action, the plain collection runs 8 operations × 2 actions × 12 = 192
    // cases and the sorted one 7 × 2 × 12 = 168, so 360 in all.
    int cases = 0;
    for (bool sorted : { false, true })
        for (const TCollectionOperation& operation : Operations()) {
            if (sorted && operation.PlainOnly)
                continue;
            for (Byte action : operation.Actions)
                for (TChange change : changes)
                    for (TPlace place : places) {
                        SCOPED_TRACE(std::string(sorted ? "sorted " : "plain ") + operation.Name + ", action "
                            + std::to_string(action) + ", the handler " + ChangeName(change) + " the item "
                            + PlaceName(place) + " the current one");
                        // A fresh case per combination, so nothing one handler did carries into
                        // the next.
                        TReentrantCase c(sorted, change, place, action);
                        operation.Run(c);
                        // Each operation must send each of its listed actions for the trigger
                        // item.
                        EXPECT_TRUE(c.Fired) << "the handler never ran";
                        c.ExpectSound();
                        ++cases;
                    }
        }
    EXPECT_GT(cases, 0);
}

// The faults the table found, each on its own.

TEST(CollectionReentrancyTest, DeleteRemovesItsItemWhenTheHandlerRemovesAnEarlierOne)
{
    // The handler deletes item 1 (key 20) when Delete announces the middle item's removal, so the
    // middle item drops one slot before it is removed.
    TReentrantCase c(false, TChange::Delete, TPlace::Before, caBeforeRemove);
    TTrackedItem* b = c.Item(1);
    TTrackedItem* middle = c.Item(2);
    TTrackedItem* d = c.Item(3);
    c.Trigger = middle;
    c.Collection->Delete(middle);
    // Delete gives the middle item back, so the case's destructor must free it.
    c.Tracker.TakenOut.insert(middle);
    EXPECT_FALSE(c.Holds(middle));
    EXPECT_FALSE(c.Holds(b)) << "the handler took it";
    EXPECT_TRUE(c.Holds(d)) << "the next item must stay";
    c.ExpectSound();
}

TEST(CollectionReentrancyTest, FreeAtFreesTheItemItAnnouncedAndUnlistsIt)
{
    // The handler deletes item 1 when FreeAt(2) announces the free. The middle item then sits at
    // index 1 and d at index 2, and FreeAt must still free the middle item, not d.
    TReentrantCase c(false, TChange::Delete, TPlace::Before, caBeforeFree);
    TTrackedItem* middle = c.Item(2);
    const std::size_t serial = middle->Serial;
    TTrackedItem* d = c.Item(3);
    c.Trigger = middle;
    c.Collection->FreeAt(2);
    EXPECT_FALSE(c.Tracker.Alive(serial));
    EXPECT_TRUE(c.Tracker.Alive(d->Serial));
    EXPECT_TRUE(c.Holds(d));
    c.ExpectSound();
}

TEST(CollectionReentrancyTest, ASortedInsertFindsItsPlaceAgainAfterTheHandlerInserted)
{
    // With the item not yet listed, Change takes base from Reference: min(3, 4) = 3. Before then
    // acts on index 2, and the new key is Item(3)'s 40 minus 5.
    TReentrantCase c(true, TChange::Insert, TPlace::Before, caBeforeInsert);
    TTrackedItem* item = c.Tracker.Make(45);
    c.Trigger = item;
    // The handler inserts 35 (before 40, the slot where 45 goes): 45 then goes one further.
    c.Reference = 3;
    c.Collection->Insert(item);
    c.ExpectSound();
    auto* sorted = static_cast<TCustomSortedCollection*>(c.Collection.get());
    // FindIndex must return each item's own slot, which holds only while every key is in order.
    for (Integer i = 0; i < c.Collection->GetCount(); ++i)
        EXPECT_EQ(sorted->FindIndex(c.Item(i)), i) << "a search misses key " << c.Item(i)->Key;
}

// An item whose walk hooks run a procedure of the test.
class THookItem : public TLinesItem {
    KELVO_STREAMABLE(THookItem, TLinesItem)

    std::function<void(THookItem&)> OnWalk;
    int Walks { 0 };

    // Each hook override leads to Walked, so any walk of the collection that calls an item hook
    // counts it.
    void NotifyItems() override { Walked(); }
    void UpdateAll() override { Walked(); }
    void AssignNumber(Integer&) override { Walked(); }
    void AssignNumberIfNone(Integer&) override { Walked(); }
    void AssignSequentialId(Integer&) override { Walked(); }
    void AssignHashedId(Integer&) override { Walked(); }
    void TargetNotify() override { Walked(); }
    void NotifyC() override { Walked(); }
    void NotifyD() override { Walked(); }
    void AfterLoad() override { Walked(); }

private:
    void Walked()
    {
        ++Walks;
        if (OnWalk)
            OnWalk(*this);
    }
};
KELVO_DEFINE_STREAMABLE(THookItem, TLinesItem)

TEST(CollectionReentrancyTest, WalksThatPassOnToTheItemsFollowItemsThatLeave)
{
    struct TWalk {
        const char* Name;
        std::function<void(TObjectCollection&)> Run;
    };
    // Shared by the numbering walks, which take it by reference.
    Integer counter = 0;
    const TWalk walks[] = {
        { "NotifyItems", [](TObjectCollection& c) { c.NotifyItems(); } },
        { "UpdateAll", [](TObjectCollection& c) { c.UpdateAll(); } },
        { "AssignNumber", [&](TObjectCollection& c) { c.AssignNumber(counter); } },
        { "AssignNumberIfNone", [&](TObjectCollection& c) { c.AssignNumberIfNone(counter); } },
        { "AssignSequentialId", [&](TObjectCollection& c) { c.AssignSequentialId(counter); } },
        { "AssignHashedIdsToUnnamed", [&](TObjectCollection& c) { c.AssignHashedIdsToUnnamed(counter); } },
        { "TargetNotify", [](TObjectCollection& c) { c.TargetNotify(); } },
        { "NotifyC", [](TObjectCollection& c) { c.NotifyC(); } },
        { "NotifyD", [](TObjectCollection& c) { c.NotifyD(); } },
        { "AfterLoad", [](TObjectCollection& c) { c.AfterLoad(); } },
    };
    // What an item's hook does to the collection: every item must be walked once,
    // except those taken out before their turn.
    struct TMischief {
        const char* Name;
        std::function<void(TObjectCollection&, THookItem&)> Do;
        std::vector<int> Walks; // per item of the four, in their first order
    };
    // Item 1 does the mischief on its turn. Freeing itself or item 0 still leaves items 2 and 3 to
    // be walked; freeing the last item removes item 3 before its turn; FreeAll removes items 2 and
    // 3.
    const TMischief mischiefs[] = {
        { "frees itself", [](TObjectCollection& c, THookItem& self) { c.FreeObject(&self); }, { 1, 1, 1, 1 } },
        { "frees the first item", [](TObjectCollection& c, THookItem&) { c.FreeAt(0); }, { 1, 1, 1, 1 } },
        { "frees the last item", [](TObjectCollection& c, THookItem&) { c.FreeAt(c.GetCount() - 1); }, { 1, 1, 1, 0 } },
        { "frees every item", [](TObjectCollection& c, THookItem&) { c.FreeAll(); }, { 1, 1, 0, 0 } },
    };
    for (const TWalk& walk : walks)
        for (const TMischief& mischief : mischiefs) {
            SCOPED_TRACE(std::string(walk.Name) + ": an item " + mischief.Name);
            TObjectCollection collection;
            // Kept outside the items, so the counts survive items being freed.
            std::vector<int> walked(4, 0);
            for (int i = 0; i < 4; ++i) {
                auto* item = new THookItem();
                collection.Insert(item);
                // The handler holds the loop's mischief by reference, which outlives the walk run
                // below.
                item->OnWalk = [&collection, &walked, &mischief, i](THookItem& self) {
                    ++walked[static_cast<std::size_t>(i)];
                    if (i == 1)
                        mischief.Do(collection, self);
                };
            }
            walk.Run(collection);
            EXPECT_EQ(walked, mischief.Walks);
        }
}

TEST(CollectionReentrancyTest, FirstThatAnswersTheItemItsTestSaw)
{
    TObjectCollection collection;
    auto* first = new THookItem();
    auto* second = new THookItem();
    collection.Insert(first);
    collection.Insert(second);
    // The predicate deletes the first item from the collection before answering true; FirstThat
    // must answer that item, not the second one that moved into its slot.
    TStreamableObject* found = collection.FirstThat([&](TStreamableObject* item) {
        if (item != first)
            return false;
        collection.Delete(item);
        return true;
    });
    EXPECT_EQ(found, first);
    // Delete gave the item back, so the test frees it; the collection still holds the second.
    delete first;
}

} // namespace
