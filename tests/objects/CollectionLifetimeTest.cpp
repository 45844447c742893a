// Collections whose handlers free them, take out more than they were told of, or
// move the item a walk is at. Lifetime faults show under the sanitizers.
#include "objects/ObjectCollection.h"
#include "objects/SortedCollection.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Items of one case; those still alive at its end are the test's to free.
struct TItemRegistry {
    std::set<TStreamableObject*> Alive;
    ~TItemRegistry()
    {
        while (!Alive.empty())
            delete *Alive.begin();
    }
};

class TRegisteredItem : public TLinesItem {
    KELVO_STREAMABLE(TRegisteredItem, TLinesItem)

    TRegisteredItem() = default;
    TRegisteredItem(TItemRegistry* registry, Integer key) : Registry(registry), Key(key) { registry->Alive.insert(this); }
    ~TRegisteredItem() override
    {
        if (Registry)
            Registry->Alive.erase(this);
    }

    TItemRegistry* Registry { nullptr };
    Integer Key { 0 };
    std::function<void(TRegisteredItem&)> OnUpdate;
    int Updates { 0 };

    void UpdateAll() override
    {
        ++Updates;
        if (OnUpdate)
            OnUpdate(*this);
    }
};
KELVO_DEFINE_STREAMABLE(TRegisteredItem, TLinesItem)

struct TLifetimeOperation {
    const char* Name;
    std::vector<Byte> Actions;
    std::function<void(TNotifyObjectCollection&, TItemRegistry&)> Run;
};

std::vector<TLifetimeOperation> LifetimeOperations()
{
    const std::vector<Byte> inserting { caBeforeInsert, caInserted };
    const std::vector<Byte> removing { caBeforeRemove, caRemoved };
    const std::vector<Byte> freeing { caBeforeFree, caFreed };
    return {
        { "Insert", inserting, [](TNotifyObjectCollection& c, TItemRegistry& r) { c.Insert(new TRegisteredItem(&r, 0)); } },
        { "InsertAt", inserting,
            [](TNotifyObjectCollection& c, TItemRegistry& r) { c.InsertAt(2, new TRegisteredItem(&r, 0)); } },
        { "Delete", removing, [](TNotifyObjectCollection& c, TItemRegistry&) { c.Delete(c.At(2)); } },
        { "DeleteAt", removing, [](TNotifyObjectCollection& c, TItemRegistry&) { c.DeleteAt(2); } },
        { "FreeAt", freeing, [](TNotifyObjectCollection& c, TItemRegistry&) { c.FreeAt(2); } },
        { "FreeObject", freeing, [](TNotifyObjectCollection& c, TItemRegistry&) { c.FreeObject(c.At(2)); } },
        { "RemoveAll", removing, [](TNotifyObjectCollection& c, TItemRegistry&) { c.RemoveAll(); } },
        { "FreeAll", freeing, [](TNotifyObjectCollection& c, TItemRegistry&) { c.FreeAll(); } },
        { "Clear", removing, [](TNotifyObjectCollection& c, TItemRegistry&) { c.Clear(); } },
        { "SetCount(0)", removing, [](TNotifyObjectCollection& c, TItemRegistry&) { c.SetCount(0); } },
        { "RemoveTrailingEmptyItems", freeing,
            [](TNotifyObjectCollection& c, TItemRegistry&) { c.RemoveTrailingEmptyItems(); } },
        { "RemoveEmptyItems", freeing, [](TNotifyObjectCollection& c, TItemRegistry&) { c.RemoveEmptyItems(); } },
        { "Pack", freeing, [](TNotifyObjectCollection& c, TItemRegistry&) { c.Pack(); } },
    };
}

TEST(CollectionLifetimeTest, AHandlerThatFreesTheCollectionEndsEveryOperation)
{
    for (bool sorted : { false, true })
        for (const TLifetimeOperation& operation : LifetimeOperations())
            for (Byte action : operation.Actions)
                for (bool byOnChange : { false, true }) {
                    SCOPED_TRACE(std::string(sorted ? "sorted " : "plain ") + operation.Name + ", freed at "
                        + (byOnChange ? "OnChange" : "action " + std::to_string(action)));
                    TItemRegistry registry;
                    TNotifyObjectCollection* collection =
                        sorted ? new TCompareEventSortedCollection() : new TNotifyObjectCollection();
                    for (Integer key = 1; key <= 5; ++key)
                        collection->Insert(new TRegisteredItem(&registry, key));
                    bool freed = false;
                    const auto freeCollection = [&] {
                        if (freed)
                            return;
                        freed = true;
                        delete collection;
                    };
                    if (byOnChange)
                        collection->OnChange = freeCollection;
                    else
                        collection->OnNotify = [&, action](TObject*, TStreamableObject*, Byte seen) {
                            if (seen == action)
                                freeCollection();
                        };
                    operation.Run(*collection, registry);
                    if (!freed) {
                        // Only an operation that changes nothing does not strike.
                        EXPECT_TRUE(byOnChange) << "the handler never ran";
                        delete collection;
                    }
                }
}

TEST(CollectionLifetimeTest, AHandlerThatFreesTheCollectionKeepsItsOwnState)
{
    struct TFreeingEventCase {
        const char* Name;
        std::function<void(TNotifyObjectCollection*, const std::function<void()>&)> Arm;
        std::function<void(TNotifyObjectCollection&)> Strike;
    };
    const TFreeingEventCase cases[] = {
        { "OnNotify",
            [](TNotifyObjectCollection* c, const std::function<void()>& h) {
                c->OnNotify = [h](TObject*, TStreamableObject*, Byte) { h(); };
            },
            [](TNotifyObjectCollection& c) { c.FreeAt(0); } },
        { "OnChange", [](TNotifyObjectCollection* c, const std::function<void()>& h) { c->OnChange = h; },
            [](TNotifyObjectCollection& c) { c.DeleteAt(0); } },
        { "OnProgress",
            [](TNotifyObjectCollection* c, const std::function<void()>& h) {
                c->OnProgress = [h](TObject*, Double, bool&) { h(); };
            },
            [](TNotifyObjectCollection& c) { c.RunWithProgress(false, 0, 0, 0); } },
    };
    for (const TFreeingEventCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TItemRegistry registry;
        auto* collection = new TNotifyObjectCollection();
        collection->Insert(new TRegisteredItem(&registry, 1));
        collection->Insert(new TRegisteredItem(&registry, 2));
        std::string heard;
        bool freed = false;
        // The handler's state lives in the event that the collection holds.
        c.Arm(collection, [&freed, &heard, collection, note = std::string(64, 'x')] {
            if (freed)
                return;
            freed = true;
            delete collection;
            heard = note;
        });
        c.Strike(*collection);
        EXPECT_TRUE(freed);
        EXPECT_EQ(heard, std::string(64, 'x'));
    }
}

TEST(CollectionLifetimeTest, RemovalsFinishWhenAHandlerTakesOutOneMoreItem)
{
    struct TExtraRemoval {
        const char* Name;
        Byte Action;
        std::function<void(TNotifyObjectCollection&)> Run;
    };
    const TExtraRemoval removals[] = {
        { "Clear", caBeforeRemove, [](TNotifyObjectCollection& c) { c.Clear(); } },
        { "SetCount(0)", caBeforeRemove, [](TNotifyObjectCollection& c) { c.SetCount(0); } },
        { "SetCount(1)", caBeforeRemove, [](TNotifyObjectCollection& c) { c.SetCount(1); } },
        { "RemoveTrailingEmptyItems", caBeforeFree, [](TNotifyObjectCollection& c) { c.RemoveTrailingEmptyItems(); } },
        { "RemoveEmptyItems", caBeforeFree, [](TNotifyObjectCollection& c) { c.RemoveEmptyItems(); } },
    };
    for (const TExtraRemoval& removal : removals) {
        SCOPED_TRACE(removal.Name);
        TItemRegistry registry;
        TNotifyObjectCollection collection;
        for (Integer key = 1; key <= 4; ++key)
            collection.Insert(new TRegisteredItem(&registry, key));
        TStreamableObject* first = collection.At(0);
        bool struck = false;
        collection.OnNotify = [&](TObject*, TStreamableObject* item, Byte action) {
            if (action != removal.Action || struck || item == first)
                return;
            struck = true;
            collection.Delete(first); // ours now: the registry frees it
        };
        EXPECT_NO_THROW(removal.Run(collection));
        EXPECT_TRUE(struck);
        EXPECT_EQ(collection.IndexOf(first), -1);
        EXPECT_LE(collection.GetCount(), 1);
        for (Integer i = 0; i < collection.GetCount(); ++i)
            EXPECT_TRUE(registry.Alive.count(collection.At(i))) << "a freed item is listed";
    }
}

TEST(CollectionLifetimeTest, ClearEndsEmptyWhenAHandlerPutsAnItemIn)
{
    TItemRegistry registry;
    TNotifyObjectCollection collection;
    collection.Insert(new TRegisteredItem(&registry, 1));
    TStreamableObject* added = nullptr;
    collection.OnNotify = [&](TObject*, TStreamableObject*, Byte action) {
        if (action == caRemoved && !added) {
            added = new TRegisteredItem(&registry, 2);
            collection.Insert(added);
        }
    };
    EXPECT_NO_THROW(collection.Clear());
    ASSERT_NE(added, nullptr);
    // Clear takes out what the handler put in as well, and then gives the capacity back.
    EXPECT_EQ(collection.GetCount(), 0);
    EXPECT_EQ(collection.GetCapacity(), 0);
}

// A walk visits every item once wherever the item it is at moves.
TEST(CollectionLifetimeTest, AWalkVisitsEveryItemOnceAroundAnItemThatMovesItself)
{
    struct TSelfMove {
        const char* Name;
        std::function<void(TObjectCollection&, TStreamableObject*)> Do;
    };
    const TSelfMove moves[] = {
        { "to the end", [](TObjectCollection& c, TStreamableObject* self) { c.Delete(self); c.Insert(self); } },
        { "to the front", [](TObjectCollection& c, TStreamableObject* self) { c.Delete(self); c.InsertAt(0, self); } },
        { "one back", [](TObjectCollection& c, TStreamableObject* self) {
              const Integer at = c.IndexOf(self);
              c.Delete(self);
              c.InsertAt(at - 1, self);
          } },
    };
    for (const TSelfMove& move : moves) {
        SCOPED_TRACE(move.Name);
        TItemRegistry registry;
        TObjectCollection collection;
        std::vector<TRegisteredItem*> items;
        for (Integer key = 1; key <= 5; ++key) {
            items.push_back(new TRegisteredItem(&registry, key));
            collection.Insert(items.back());
        }
        items[2]->OnUpdate = [&](TRegisteredItem& self) { move.Do(collection, &self); };
        collection.UpdateAll();
        for (TRegisteredItem* item : items)
            EXPECT_EQ(item->Updates, 1) << "key " << item->Key;
        EXPECT_EQ(collection.GetCount(), 5);
    }
}

TEST(CollectionLifetimeTest, UpdateAllReachesEverySortedItemThatReKeysItself)
{
    TItemRegistry registry;
    TCompareEventSortedCollection collection;
    collection.OnCompare = [](TSortKey a, TSortKey b) {
        return static_cast<const TRegisteredItem*>(a)->Key - static_cast<const TRegisteredItem*>(b)->Key;
    };
    std::vector<TRegisteredItem*> items;
    for (Integer key = 10; key <= 50; key += 10) {
        items.push_back(new TRegisteredItem(&registry, key));
        collection.Insert(items.back());
        // Each item moves itself behind all others: it takes a key above every other.
        items.back()->OnUpdate = [&collection](TRegisteredItem& self) {
            collection.Delete(&self);
            self.Key += 100;
            collection.Insert(&self);
        };
    }
    collection.UpdateAll();
    for (TRegisteredItem* item : items)
        EXPECT_EQ(item->Updates, 1) << "key " << item->Key;
    for (Integer i = 1; i < collection.GetCount(); ++i)
        EXPECT_LT(static_cast<TRegisteredItem*>(collection.At(i - 1))->Key,
            static_cast<TRegisteredItem*>(collection.At(i))->Key);
}

TEST(CollectionLifetimeTest, AWalkEndsWhenAnItemFreesTheCollection)
{
    TItemRegistry registry;
    auto* collection = new TObjectCollection();
    std::vector<TRegisteredItem*> items;
    for (Integer key = 1; key <= 4; ++key) {
        items.push_back(new TRegisteredItem(&registry, key));
        collection->Insert(items.back());
    }
    int updates = 0;
    for (TRegisteredItem* item : items)
        item->OnUpdate = [&](TRegisteredItem& self) {
            ++updates;
            if (self.Key == 2)
                delete collection;
        };
    collection->UpdateAll();
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(registry.Alive.empty()) << "the collection freed its items";
}


// An outer collection that holds an inner one of two empty collections, and an
// empty collection after it.
struct TNestedCollections {
    TObjectCollection Outer;
    TObjectCollection* Inner { new TObjectCollection() };
    TNestedCollections()
    {
        Inner->Insert(new TObjectCollection());
        Inner->Insert(new TObjectCollection());
        Outer.Insert(Inner);
        Outer.Insert(new TObjectCollection());
    }
};

TEST(CollectionLifetimeTest, AssignFromAnItemOrFromTheOwnerCopiesWhatTheSourceHeld)
{
    {
        TNestedCollections nested;
        // The inner collection goes as the outer one lets go of its items.
        nested.Outer.Assign(nested.Inner);
        EXPECT_EQ(nested.Outer.GetCount(), 2);
    }
    {
        TNestedCollections nested;
        nested.Inner->Assign(&nested.Outer);
        ASSERT_EQ(nested.Inner->GetCount(), 2);
        const auto* copied = As<TObjectCollection>(nested.Inner->At(0));
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(copied->GetCount(), 2) << "the copy of the inner collection as it was";
    }
}

} // namespace
