#pragma once

#include "objects/LinesItem.h"
#include "objects/LiveGuard.h"
#include "platform/rtl/Types.h"

#include <functional>
#include <memory>
#include <new>
#include <vector>

// What a collection announces to Notify, before and after each change of a slot.
enum TCollectionAction : Byte {
    caBeforeInsert = 0,
    caBeforeRemove = 1,
    caBeforeFree = 2,
    caInserted = 3,
    caRemoved = 4,
    caFreed = 5 // the item is already freed: its address may be compared, never used
};

// Progress of loading, storing and long item runs; set Cancel to stop a run.
using TCollectionProgressEvent = std::function<void(TObject* sender, Double percent, bool& cancel)>;
using TCollectionChangeEvent = std::function<void()>;
using TNotifyCollectionEvent = std::function<void(TObject* sender, TStreamableObject* item, Byte action)>;

class TCollectionWalk;

// The owning list of streamable objects: slots 0..Count-1, each holding an item or
// nothing, freed with the collection. Every insertion, removal and release is
// announced to Notify. A collection is itself a lines item and passes many
// lines-item operations on to its items.
//
// Stream forms (Integers 4-byte signed, little-endian):
//   standard   Integer Count, Integer Capacity, Integer 10, items in the object form
//   short      null small int Count, Capacity, 10, items in the short form
//   flagged    Integer Count, Capacity, 10, items in the flagged form (write only)
//   uniform    Integer Count, each item's own body without a code
//   skippable  Integer Count, Capacity, 10, per item a LongWord end position, the item
// Loading uses only Count of a header; a Count that the rest of the stream cannot
// hold raises EObjectStream before anything is allocated.
//
// Every handler (a notification, OnChange, OnProgress, an item's own hook during a
// walk) may change the collection or free it: an operation re-reads its place after
// each call-out and returns at once when the collection went. Handlers are called
// through a copy, so a handler that frees the collection keeps its own state.
class TObjectCollection : public TLinesItem {
    KELVO_STREAMABLE(TObjectCollection, TLinesItem)

private:
    friend class TCollectionWalk;
    // Items that FreeAll took out and has still to free: the collection's destructor
    // frees them when a handler frees the collection meanwhile.
    struct TItemsBeingFreed {
        std::vector<TStreamableObject*> Items;
        TItemsBeingFreed* Outer;
    };

    // First, next to the object's header: a walk over the items reads nothing else.
    Integer FCount { 0 };
    std::vector<TStreamableObject*> FItems; // Capacity slots, Count of them in use
    UInt64 FSlotsVersion { 0 };
    TLiveAnchor FAnchor;
    mutable TCollectionWalk* FWalks { nullptr }; // the walks under way, latest first
    TItemsBeingFreed* FBeingFreed { nullptr };

public:

    // The largest count and capacity.
    static constexpr Integer MaxCollectionSize = 0x7FFFFFF;

    // Empty with capacity ALimit; ADelta has no effect.
    explicit TObjectCollection(Integer aLimit = 0, Integer aDelta = 0);
    ~TObjectCollection() override;
    // Every delete of a collection, also through a pointer to a base class, runs
    // BeforeDestruction while the whole object still exists, then destroys it.
    void operator delete(TObjectCollection* collection, std::destroying_delete_t);

    static Integer RegCode() { return CollectionRegCode; }

    TCollectionProgressEvent OnProgress;
    TCollectionChangeEvent OnChange;
    bool Modified { false };

    Integer GetCount() const { return FCount; }
    Integer GetCapacity() const { return static_cast<Integer>(FItems.size()); }

    // --- items by index ("List index out of range" outside 0..Count-1)
    TStreamableObject* At(Integer index) const;
    TStreamableObject* GetItem(Integer index) const { return At(index); }
    TObject* GetItemObject(Integer index) const { return At(index); }

    // --- operations of the collection (in the order of the virtual table)
    virtual void FreeItem(TStreamableObject* item);
    virtual void Grow();
    virtual void Notify(TStreamableObject* item, Byte action);
    // What InsertAt and Insert store for Item.
    virtual TStreamableObject* PrepareItem(TStreamableObject* item) { return item; }
    virtual std::unique_ptr<TStreamableObject> GetItem(TObjectStream& reader);
    virtual std::unique_ptr<TStreamableObject> GetItemLegacy(TObjectStream& reader);
    virtual std::unique_ptr<TStreamableObject> GetItemXml(TXmlCursor& cursor);
    virtual std::unique_ptr<TStreamableObject> GetItemVariant(TObjectStream& reader);
    virtual std::unique_ptr<TStreamableObject> GetItemShort(TObjectStream& reader);
    virtual void PutItem(TObjectStream& writer, TStreamableObject* item);
    virtual void PutItemXml(TXmlCursor& cursor, TStreamableObject* item);
    virtual void PutItemShort(TObjectStream& writer, TStreamableObject* item);
    virtual void PutItemFlagged(TObjectStream& writer, TStreamableObject* item);
    // A hook for descendants, called after every change.
    virtual void Changed() {}
    // True means go on. With 500 items or more the handler sees only every
    // Round(Count / 500)-th rounded percentage; without a handler it answers True at once.
    virtual bool Progress(Double percent);
    // Raises EListError with Message formatted with Index.
    [[noreturn]] static void Error(const String& message, Integer index);
    // Reads Count and then Count bodies of ItemClass (each with its Load).
    virtual void LoadUniform(const TStreamableClass& itemClass, TObjectStream& reader);
    virtual void StoreSkippable(TObjectStream& writer);
    virtual void LoadSkippable(TObjectStream& reader);
    virtual void StoreUniform(TObjectStream& writer);
    virtual void StoreUniformFlagged(TObjectStream& writer);
    // The first slot holding exactly this reference, or -1.
    virtual Integer IndexOf(const TStreamableObject* item) const;
    // Appends Item and owns it; answers its index (-1: refused, the caller keeps it).
    virtual Integer Insert(TStreamableObject* item);
    // Takes Item out without freeing it: its former index, or -1.
    virtual Integer Delete(TStreamableObject* item);
    // Takes the slot out without freeing its item.
    virtual bool DeleteAt(Integer index);
    // AssignHashedId of every item whose name is empty.
    virtual void AssignHashedIdsToUnnamed(Integer& counter);

    // Inserts Item at Index (appends beyond Count); no Item raises ECollectionError -1.
    Integer InsertAt(Integer index, TStreamableObject* item);
    // Every slot out, nothing freed, capacity 0.
    void RemoveAll();
    // Destroys Collection without freeing its items (they belong to someone else).
    static void FreeWithoutItems(std::unique_ptr<TObjectCollection> collection);
    // Every item freed, Count 0 before the first one goes, capacity 0.
    void FreeAll();
    bool FreeAt(Integer index);
    // Frees Item when it is in the collection: its former index, or -1.
    Integer FreeObject(TStreamableObject* item);
    // The first item whose test answers True: the very item the test saw, also when
    // the test took it out.
    TStreamableObject* FirstThat(const std::function<bool(TStreamableObject* item)>& test) const;
    // Every slot in index order, empty slots included, as TCollectionWalk visits
    // them: Action may change or free the collection. False when Action freed it.
    template <typename Action>
    bool ForEach(Action&& action) const;
    // Changes with every insertion and removal of a slot: a caller that found a place
    // or kept a view of the items sees whether it still holds.
    UInt64 SlotsVersion() const { return FSlotsVersion; }
    // "List capacity out of bounds (%d)" outside Count..MaxCollectionSize.
    void SetLimit(Integer newCapacity);
    // "List count out of bounds (%d)" outside 0..MaxCollectionSize; a smaller count
    // takes the last slots out without freeing their items.
    void SetCount(Integer newCount);
    void RemoveEmptyEntries();

    // --- streamable and lines-item overrides
    void Load(TObjectStream& reader) override;
    void LoadLegacy(TObjectStream& reader) override;
    void LoadVariant(TObjectStream& reader) override;
    void LoadShort(TObjectStream& reader) override;
    void LoadXml(TXmlCursor& cursor) override;
    void Store(TObjectStream& writer) override;
    void StoreShort(TObjectStream& writer) override;
    void StoreFlagged(TObjectStream& writer) override;
    void StoreXml(TXmlCursor& cursor) override;
    void WriteText(TTextWriter& writer) override;
    void RemoveEmptyItems() override;
    void RemoveTrailingEmptyItems() override;
    // True when no item says it is not empty.
    bool IsEmpty() const override;
    // Every item belongs to the collection.
    bool Holds(const TStreamableObject* object) const override;
    void AfterLoad() override;
    void Pack() override;
    // Copies every item (by its CopyTo) into Dest, a new collection of this class when
    // there is none.
    void CopyTo(TStreamableObject*& dest) const override;
    Integer GetLineCount() const override;
    String GetLineText(Integer line, Integer data) const override;
    Integer GetLineKind(Integer line) const override;
    void AssignSequentialId(Integer& counter) override;
    void AssignNumber(Integer& counter) override;
    void AssignNumberIfNone(Integer& counter) override;
    void NotifyItems() override;
    void UpdateAll() override;
    void RunWithProgress(bool flag, Integer a, Integer b, Integer c) override;
    void TargetNotify() override;
    void NotifyB() override;
    void NotifyC() override;
    void NotifyD() override;
    // Every slot out, nothing freed, capacity 0.
    void Clear() override;

protected:
    // Frees the items through this object's own FreeItem and Notify, so that a
    // descendant sees the release of every item (actions 2 and 5). It must not throw.
    virtual void BeforeDestruction() noexcept;
    // The three header values of the standard, flagged and skippable forms.
    void WriteHeader(TObjectStream& writer) const;
    // A loading constructor's work: the header, then Count items read by ReadItem.
    using TItemReader = std::unique_ptr<TStreamableObject> (TObjectCollection::*)(TObjectStream&);
    void LoadItems(TObjectStream& reader, bool shortHeader, TItemReader readItem);
    using TItemWriter = void (TObjectCollection::*)(TObjectStream&, TStreamableObject*);
    // Writes every item in index order through WriteItem, reporting progress.
    void StoreItems(TObjectStream& writer, TItemWriter writeItem);
    // Inserts an item that the caller owns until Insert takes it; one that Insert
    // refuses (or an error) frees it.
    void InsertOwned(std::unique_ptr<TStreamableObject> item);
    // How the loading forms put in an item they read (an empty slot included): as
    // InsertOwned unless a descendant keeps loaded items otherwise.
    virtual void InsertLoaded(std::unique_ptr<TStreamableObject> item);
    // Hooks of the XML form for the fields of descendants: StoreXml calls the first with
    // the collection's element current, LoadXml the second with the element that held
    // the items.
    virtual void StoreXmlFields(TXmlCursor&) {}
    virtual void LoadXmlFields(TXmlNode) {}
    // Hooks of CopyTo around the copying of the items into Dest.
    virtual void BeforeCopyItems(TObjectCollection&) const {}
    virtual void AfterCopyItems(TObjectCollection&) const {}
    // Slot Index of the item array, also beyond Count (where Rebuild finds its items).
    TStreamableObject* RawSlot(Integer index) const { return FItems[static_cast<std::size_t>(index)]; }
    // Puts the items still held by the slots First..Last-1 beyond Count back after the
    // items, in their order and without notifications; empty slots are dropped.
    void AppendRawSlots(Integer first, Integer last) noexcept;
    // Makes Items, in their order, the collection's items without notifications; Items
    // are at most Capacity. The slots beyond them are emptied.
    void ReplaceSlots(const std::vector<TStreamableObject*>& items) noexcept;
    // The item array itself, for searches that walk it in a tight loop.
    TStreamableObject* const* ItemArray() const { return FItems.data(); }
    // Makes Dest a collection of this class (created when there is none) ready for
    // the items: FreeAll and this collection's capacity.
    TObjectCollection& PrepareCopyDestination(TStreamableObject*& dest) const;
    // Copies the items into Dest in index order.
    void CopyItemsTo(TObjectCollection& dest) const;
    // Modified, Changed and OnChange: the tail of every change. False when a
    // handler freed the collection.
    bool AfterChange();
    // Told when Item leaves the slots other than by RemoveSlot, so that no walk visits it.
    void ItemLeaves(const TStreamableObject* item) const;
    // What a call-out site takes before it calls out.
    const TLiveAnchor& Anchor() const { return FAnchor; }
    // The second half of InsertAt, once the before-insert notification ran: stores
    // Item at Index (appends beyond Count), announces it and answers where it went.
    Integer PlaceAt(Integer index, TStreamableObject* item);
private:
    // Told before the slots change: every walk under way takes the slots it has
    // still to visit; and when an item leaves, so that no walk visits it.
    void BeforeSlotsChange() const
    {
        if (FWalks)
            FreezeWalks();
    }
    void FreezeWalks() const;
    // Frees, through this collection's hooks, what an interrupted FreeAll left.
    void FreeItemsBeingFreed() noexcept;
    // Where Item is now, looked up at Index first; -1 when it left.
    Integer SlotOf(Integer index, const TStreamableObject* item) const;
    // Takes every item out at once, so that handlers called meanwhile find an
    // empty collection; Count is 0 afterwards.
    std::vector<TStreamableObject*> TakeAllItems();
    // The index of the item holding Line, with Line made relative to it; -1 for none.
    Integer ItemOfLine(Integer& line) const;
    void CheckIndex(Integer index) const;
    void ReportItemProgress(Integer done, Integer total);
    // Room for the Count items of a header when the collection is empty (True then), as
    // far as the stream's reservation allows; TrimAfterLoad then gives back what the
    // growth of a short reservation left over.
    bool ReserveForItems(TObjectStream& reader, Integer count);
    void TrimAfterLoad(Integer count);
    // The Count of a stream header, checked against what the stream still holds.
    Integer ReadCount(TObjectStream& reader, bool shortHeader, Integer bytesEach);
    // Takes slot Index out (later slots move down); the item is not touched.
    void RemoveSlot(Integer index);
    // Whether an XML element, the only one of a collection's element, is the inner
    // element that a collection's StoreXml writes rather than an item.
    bool IsInnerXmlElement(TXmlNode element) const;
};

// A collection that tells OnNotify of every action.
class TNotifyObjectCollection : public TObjectCollection {
    KELVO_STREAMABLE(TNotifyObjectCollection, TObjectCollection)

    explicit TNotifyObjectCollection(Integer aLimit = 0, Integer aDelta = 0)
        : TObjectCollection(aLimit, aDelta) {}
    ~TNotifyObjectCollection() override;

    TNotifyCollectionEvent OnNotify;

    void Notify(TStreamableObject* item, Byte action) override;
};

// A walk over the slots of a collection whose callbacks may change it. While
// nothing changes it reads the slots in place; before the first change the
// collection hands it the slots it has still to visit, and from then on it visits
// those, skipping each item that leaves meanwhile. So every item that stays is
// visited once, in the order the walk found, wherever it moves; an item put in
// meanwhile is not visited; and the walk ends at once when the collection is freed.
class TCollectionWalk {
public:
    explicit TCollectionWalk(const TObjectCollection& collection) noexcept;
    ~TCollectionWalk();
    TCollectionWalk(const TCollectionWalk&) = delete;
    TCollectionWalk& operator=(const TCollectionWalk&) = delete;

    // The next slot; False at the end or once the collection is gone.
    bool Next(TStreamableObject*& item)
    {
        if (FLive.Gone())
            return false;
        if (FFrozen)
            return NextLeft(item);
        if (FIndex >= static_cast<std::size_t>(FCollection.FCount))
            return false;
        item = FCollection.FItems[FIndex++];
        return true;
    }
    bool CollectionGone() const { return FLive.Gone(); }

private:
    friend class TObjectCollection;
    bool NextLeft(TStreamableObject*& item);
    void Freeze();
    void Forget(const TStreamableObject* item) noexcept;

    const TObjectCollection& FCollection;
    TLiveGuard FLive;
    TCollectionWalk* FNextWalk;
    std::size_t FIndex { 0 };
    bool FFrozen { false };
    std::vector<TStreamableObject*> FLeft; // once frozen: the slots still to visit
};

template <typename Action>
bool TObjectCollection::ForEach(Action&& action) const
{
    TCollectionWalk walk(*this);
    TStreamableObject* item = nullptr;
    while (walk.Next(item))
        action(item);
    return !walk.CollectionGone();
}
