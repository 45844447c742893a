#include "objects/ObjectCollection.h"

#include "objects/ObjectStream.h"
#include "objects/ObjectStreamErrors.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Math.h"
#include "platform/ui/ScreenCursorScope.h"

#include <algorithm>
#include <new>
#include <utility>

KELVO_DEFINE_STREAMABLE(TObjectCollection, TLinesItem)
KELVO_DEFINE_STREAMABLE(TNotifyObjectCollection, TObjectCollection)

namespace {

// The third header value of the stream forms: the growth step of old versions.
constexpr Integer StoredDelta = 10;
// The least bytes an item takes in the object form (its code) and in the short form.
constexpr Integer ObjectFormMinBytes = 4;
constexpr Integer ShortFormMinBytes = 2;
// The short form's header fields are 16-bit.
constexpr Integer ShortFormMaxCount = 32767;
// Above this count the progress handler sees only every n-th percentage.
constexpr Integer ProgressThinningCount = 500;

// Round (Count / 500), half to even, in whole numbers: the ratio is exactly halfway only
// when the remainder is 250. Progress runs once per item read or written, so this stays cheap.
Int64 ProgressThinningStep(Integer count)
{
    const Int64 quotient = count / ProgressThinningCount;
    const Integer twiceRemainder = 2 * (count % ProgressThinningCount);
    const bool roundsUp =
        twiceRemainder > ProgressThinningCount || (twiceRemainder == ProgressThinningCount && quotient % 2 != 0);
    return roundsUp ? quotient + 1 : quotient;
}

TLinesItem* AsLinesItem(TStreamableObject* item)
{
    return As<TLinesItem>(item);
}

// Each lines item of the collection in index order, as ForEach walks them; other
// items and empty slots are skipped.
template <typename Action>
void ForEachLinesItem(const TObjectCollection& collection, Action action)
{
    collection.ForEach([&action](TStreamableObject* slot) {
        if (TLinesItem* item = AsLinesItem(slot))
            action(*item);
    });
}

} // namespace

TObjectCollection::TObjectCollection(Integer aLimit, Integer)
{
    SetLimit(aLimit);
}

TObjectCollection::~TObjectCollection()
{
    // Empty already unless the collection was not freed by delete (a member or a
    // local): then what is left goes by this class's own FreeItem and Notify.
    TObjectCollection::BeforeDestruction();
    Clear();
}

void TObjectCollection::operator delete(TObjectCollection* collection, std::destroying_delete_t)
{
    // The allocation starts at the most derived object, which need not be this base.
    void* storage = dynamic_cast<void*>(collection);
    collection->BeforeDestruction();
    collection->~TObjectCollection();
    ::operator delete(storage);
}

void TObjectCollection::BeforeDestruction() noexcept
{
    // The change and progress handlers' owners may be gone already; they hear nothing.
    OnChange = nullptr;
    OnProgress = nullptr;
    FreeItemsBeingFreed();
    FreeAll();
}

void TObjectCollection::FreeItemsBeingFreed() noexcept
{
    for (TItemsBeingFreed* run = FBeingFreed; run; run = run->Outer)
        for (TStreamableObject*& slot : run->Items)
            if (TStreamableObject* item = std::exchange(slot, nullptr)) {
                Notify(item, caBeforeFree);
                FreeItem(item);
                Notify(item, caFreed);
            }
}

void TObjectCollection::CheckIndex(Integer index) const
{
    if (index < 0 || index >= FCount)
        Error(ObjectsText(ListIndexErrorTextId), index);
}

void TObjectCollection::Error(const String& message, Integer index)
{
    throw EListError(Format(message, { index }));
}

TStreamableObject* TObjectCollection::At(Integer index) const
{
    CheckIndex(index);
    return FItems[static_cast<std::size_t>(index)];
}

void TObjectCollection::FreeItem(TStreamableObject* item)
{
    delete item;
}

void TObjectCollection::Grow()
{
    const Integer capacity = GetCapacity();
    Integer step = capacity / 2;
    if (capacity <= 16)
        step = 1;
    else if (capacity <= 32)
        step = 8;
    else if (capacity <= 64)
        step = 16;
    // At the limit the next step is refused by SetLimit.
    SetLimit(capacity >= MaxCollectionSize ? capacity + 1 : std::min(capacity + step, MaxCollectionSize));
}

void TObjectCollection::Notify(TStreamableObject*, Byte) {}

std::unique_ptr<TStreamableObject> TObjectCollection::GetItem(TObjectStream& reader)
{
    return reader.Get();
}

std::unique_ptr<TStreamableObject> TObjectCollection::GetItemLegacy(TObjectStream& reader)
{
    return reader.GetLegacy();
}

std::unique_ptr<TStreamableObject> TObjectCollection::GetItemVariant(TObjectStream& reader)
{
    return reader.GetVariant();
}

std::unique_ptr<TStreamableObject> TObjectCollection::GetItemShort(TObjectStream& reader)
{
    return reader.GetShort();
}

void TObjectCollection::PutItem(TObjectStream& writer, TStreamableObject* item)
{
    writer.Put(item);
}

void TObjectCollection::PutItemShort(TObjectStream& writer, TStreamableObject* item)
{
    writer.PutShort(item);
}

void TObjectCollection::PutItemFlagged(TObjectStream& writer, TStreamableObject* item)
{
    writer.PutFlagged(item);
}

bool TObjectCollection::Progress(Double percent)
{
    // Nobody to tell: loading and storing call this once an item, so it costs nothing.
    if (!OnProgress)
        return true;
    bool cancel = false;
    if (FCount >= ProgressThinningCount && FCount - 1 > percent) {
        if (Round(percent) % ProgressThinningStep(FCount) != 0)
            return true;
    }
    const TCollectionProgressEvent handler = OnProgress;
    handler(this, percent, cancel);
    return !cancel;
}

void TObjectCollection::ReportItemProgress(Integer done, Integer total)
{
    Progress(static_cast<Double>(done) / total * 100);
}

bool TObjectCollection::AfterChange()
{
    Modified = true;
    const TLiveGuard live(FAnchor);
    Changed();
    if (live.Gone())
        return false;
    if (OnChange) {
        const TCollectionChangeEvent handler = OnChange;
        handler();
    }
    return !live.Gone();
}

// --- slots

void TObjectCollection::SetLimit(Integer newCapacity)
{
    if (newCapacity < FCount || newCapacity > MaxCollectionSize)
        Error(ObjectsText(ListCapacityErrorTextId), newCapacity);
    if (newCapacity != GetCapacity()) {
        const bool shrinks = newCapacity < GetCapacity();
        FItems.resize(static_cast<std::size_t>(newCapacity), nullptr);
        // The vector keeps its spare room when the capacity grows, so that the growth
        // rule's single steps do not copy every slot each time; a smaller capacity
        // gives the memory back.
        if (shrinks) FItems.shrink_to_fit();
    }
}

void TObjectCollection::SetCount(Integer newCount)
{
    if (newCount < 0 || newCount > MaxCollectionSize)
        Error(ObjectsText(ListCountErrorTextId), newCount);
    if (newCount > GetCapacity())
        SetLimit(newCount);
    if (newCount < FCount) {
        // Count is read afresh after each step: a handler may take out more or put in.
        const TLiveGuard live(FAnchor);
        while (FCount > newCount) {
            DeleteAt(FCount - 1);
            if (live.Gone())
                return;
        }
        return;
    }
    BeforeSlotsChange();
    std::fill(FItems.begin() + FCount, FItems.begin() + newCount, nullptr);
    FCount = newCount;
    ++FSlotsVersion;
}

void TObjectCollection::RemoveSlot(Integer index)
{
    BeforeSlotsChange();
    ItemLeaves(FItems[static_cast<std::size_t>(index)]);
    // The slot beyond the new Count keeps its old reference: Rebuild reads it from there.
    std::copy(FItems.begin() + index + 1, FItems.begin() + FCount, FItems.begin() + index);
    --FCount;
    ++FSlotsVersion;
}

void TObjectCollection::AppendRawSlots(Integer first, Integer last) noexcept
{
    BeforeSlotsChange();
    // Count is at most First, so each slot is read before it can be written.
    for (Integer i = first; i < last && i < GetCapacity(); ++i)
        if (TStreamableObject* item = FItems[static_cast<std::size_t>(i)])
            FItems[static_cast<std::size_t>(FCount++)] = item;
    ++FSlotsVersion;
}

void TObjectCollection::ReplaceSlots(const std::vector<TStreamableObject*>& items) noexcept
{
    BeforeSlotsChange();
    const auto end = std::copy(items.begin(), items.end(), FItems.begin());
    std::fill(end, FItems.begin() + std::max(FCount, static_cast<Integer>(items.size())), nullptr);
    FCount = static_cast<Integer>(items.size());
    ++FSlotsVersion;
}

Integer TObjectCollection::SlotOf(Integer index, const TStreamableObject* item) const
{
    if (index >= 0 && index < FCount && FItems[static_cast<std::size_t>(index)] == item)
        return index;
    // Only addresses are compared: the item may be gone already.
    return TObjectCollection::IndexOf(item);
}

void TObjectCollection::FreezeWalks() const
{
    for (TCollectionWalk* walk = FWalks; walk; walk = walk->FNextWalk)
        walk->Freeze();
}

void TObjectCollection::ItemLeaves(const TStreamableObject* item) const
{
    // An empty slot cannot be told from another one: walks may still see it.
    if (!item)
        return;
    for (TCollectionWalk* walk = FWalks; walk; walk = walk->FNextWalk)
        walk->Forget(item);
}

std::vector<TStreamableObject*> TObjectCollection::TakeAllItems()
{
    BeforeSlotsChange();
    for (TCollectionWalk* walk = FWalks; walk; walk = walk->FNextWalk)
        walk->FLeft.clear();
    std::vector<TStreamableObject*> items;
    items.swap(FItems);
    items.resize(static_cast<std::size_t>(FCount));
    FCount = 0;
    ++FSlotsVersion;
    return items;
}

Integer TObjectCollection::InsertAt(Integer index, TStreamableObject* item)
{
    if (!item)
        throw ECollectionError(-1, { ClassName() });
    if (index < 0)
        Error(ObjectsText(ListIndexErrorTextId), index);
    const TLiveGuard live(FAnchor);
    Notify(item, caBeforeInsert);
    // Gone before the item went in: it is still the caller's.
    return live.Gone() ? -1 : PlaceAt(index, item);
}

Integer TObjectCollection::PlaceAt(Integer index, TStreamableObject* item)
{
    // Count is read only now: the handler of the notification may have changed it.
    if (FCount == GetCapacity())
        Grow();
    BeforeSlotsChange();
    Integer result = FCount;
    if (index < FCount) {
        std::copy_backward(FItems.begin() + index, FItems.begin() + FCount, FItems.begin() + FCount + 1);
        result = index;
    }
    FItems[static_cast<std::size_t>(result)] = PrepareItem(item);
    ++FCount;
    ++FSlotsVersion;
    const TLiveGuard live(FAnchor);
    Notify(item, caInserted);
    // A handler that freed the collection freed the item with it.
    if (!live.Gone())
        AfterChange();
    return result;
}

Integer TObjectCollection::Insert(TStreamableObject* item)
{
    const TLiveGuard live(FAnchor);
    Notify(item, caBeforeInsert);
    return live.Gone() ? -1 : PlaceAt(FCount, item);
}

void TObjectCollection::InsertLoaded(std::unique_ptr<TStreamableObject> item)
{
    InsertOwned(std::move(item));
}

void TObjectCollection::InsertOwned(std::unique_ptr<TStreamableObject> item)
{
    TStreamableObject* raw = item.get();
    Integer index = -1;
    try {
        index = Insert(raw);
    } catch (...) {
        // A handler may fail after the item went in: then the collection owns it.
        if (raw && IndexOf(raw) >= 0)
            item.release();
        throw;
    }
    if (index >= 0)
        item.release();
}

Integer TObjectCollection::IndexOf(const TStreamableObject* item) const
{
    const auto end = FItems.begin() + FCount;
    const auto found = std::find(FItems.begin(), end, item);
    return found == end ? -1 : static_cast<Integer>(found - FItems.begin());
}

Integer TObjectCollection::Delete(TStreamableObject* item)
{
    if (IndexOf(item) < 0)
        return -1;
    const TLiveGuard live(FAnchor);
    Notify(item, caBeforeRemove);
    // The handler may have freed the collection, moved the item or taken it out itself.
    if (live.Gone())
        return -1;
    const Integer index = IndexOf(item);
    if (index < 0)
        return -1;
    RemoveSlot(index);
    Notify(item, caRemoved);
    if (!live.Gone())
        AfterChange();
    return index;
}

bool TObjectCollection::DeleteAt(Integer index)
{
    CheckIndex(index);
    TStreamableObject* item = FItems[static_cast<std::size_t>(index)];
    const TLiveGuard live(FAnchor);
    if (item) {
        Notify(item, caBeforeRemove);
        if (live.Gone())
            return true;
        // The slot of the item is the one to go, wherever the handler left it.
        index = SlotOf(index, item);
        if (index < 0)
            return true;
    }
    RemoveSlot(index);
    if (item)
        Notify(item, caRemoved);
    if (!live.Gone())
        AfterChange();
    return true;
}

bool TObjectCollection::FreeAt(Integer index)
{
    TStreamableObject* item = At(index);
    const TLiveGuard live(FAnchor);
    Notify(item, caBeforeFree);
    if (live.Gone())
        return false;
    // An item that the handler took out is no longer the collection's to free.
    index = SlotOf(index, item);
    if (index < 0)
        return false;
    // Out without a call-out, so that the item is freed before anyone hears of the change.
    RemoveSlot(index);
    FreeItem(item);
    if (live.Gone())
        return true;
    Notify(item, caFreed);
    if (!live.Gone())
        AfterChange();
    return true;
}

Integer TObjectCollection::FreeObject(TStreamableObject* item)
{
    const Integer index = IndexOf(item);
    if (index >= 0)
        FreeAt(index);
    return index;
}

void TObjectCollection::RemoveAll()
{
    const bool lives = ForEach([this](TStreamableObject* item) {
        if (item)
            Notify(item, caBeforeRemove);
    });
    if (!lives)
        return;
    const TLiveGuard live(FAnchor);
    for (TStreamableObject* item : TakeAllItems()) {
        if (item)
            Notify(item, caRemoved);
        // The items are the caller's already: those not told yet simply stay so.
        if (live.Gone())
            return;
    }
    // What the handlers put in meanwhile stays.
    SetLimit(FCount);
    AfterChange();
}

void TObjectCollection::FreeWithoutItems(std::unique_ptr<TObjectCollection> collection)
{
    if (collection)
        collection->RemoveAll();
}

void TObjectCollection::FreeAll()
{
    if (!FItems.empty()) {
        // Out of the array first: what a handler inserts meanwhile is not freed with them.
        TItemsBeingFreed run { TakeAllItems(), FBeingFreed };
        FBeingFreed = &run;
        const TLiveGuard live(FAnchor);
        struct TRunEnds {
            TObjectCollection& Collection;
            const TLiveGuard& Live;
            ~TRunEnds()
            {
                if (!Live.Gone())
                    Collection.FBeingFreed = Collection.FBeingFreed->Outer;
            }
        } runEnds { *this, live };
        for (TStreamableObject*& slot : run.Items) {
            // Taken from the run first: a nested FreeAll or the destructor frees the rest.
            TStreamableObject* item = std::exchange(slot, nullptr);
            if (!item)
                continue;
            Notify(item, caBeforeFree);
            if (!live.Gone())
                FreeItem(item);
            if (!live.Gone())
                Notify(item, caFreed);
            if (live.Gone())
                return;
        }
        SetLimit(FCount);
    }
    AfterChange();
}

void TObjectCollection::Clear()
{
    Modified = true;
    const TLiveGuard live(FAnchor);
    Changed();
    if (live.Gone())
        return;
    SetCount(0);
    if (live.Gone())
        return;
    // What the handlers put in meanwhile stays.
    SetLimit(FCount);
    if (OnChange) {
        const TCollectionChangeEvent handler = OnChange;
        handler();
    }
}

TStreamableObject* TObjectCollection::FirstThat(const std::function<bool(TStreamableObject* item)>& test) const
{
    TCollectionWalk walk(*this);
    TStreamableObject* item = nullptr;
    while (walk.Next(item))
        if (test(item))
            return item;
    return nullptr;
}

// --- empty items

// The walks below free or take out slots and call out with each step: they
// re-read Count after every step and stop when the collection went.

void TObjectCollection::RemoveEmptyEntries()
{
    const TLiveGuard live(FAnchor);
    for (Integer i = FCount - 1; i >= 0; i = std::min(i - 1, FCount - 1)) {
        if (FItems[static_cast<std::size_t>(i)])
            continue;
        DeleteAt(i);
        if (live.Gone())
            return;
    }
    SetLimit(FCount);
}

void TObjectCollection::RemoveEmptyItems()
{
    const TLiveGuard live(FAnchor);
    Integer i = 0;
    while (i < FCount) {
        TStreamableObject* item = FItems[static_cast<std::size_t>(i)];
        if (!item || !item->IsEmpty()) {
            ++i;
            continue;
        }
        FreeAt(i);
        if (live.Gone())
            return;
    }
    SetLimit(FCount);
}

void TObjectCollection::RemoveTrailingEmptyItems()
{
    const TLiveGuard live(FAnchor);
    while (FCount > 0) {
        TStreamableObject* item = FItems[static_cast<std::size_t>(FCount - 1)];
        if (item && !item->IsEmpty())
            break;
        FreeAt(FCount - 1);
        if (live.Gone())
            return;
    }
    SetLimit(FCount);
}

void TObjectCollection::Pack()
{
    const TLiveGuard live(FAnchor);
    RemoveEmptyEntries();
    Integer i = 0;
    while (!live.Gone() && i < FCount) {
        TStreamableObject* item = FItems[static_cast<std::size_t>(i)];
        if (!item) {
            ++i;
        } else if (item->IsEmpty()) {
            FreeAt(i);
        } else {
            item->Pack();
            // On after the item, wherever its Pack left it; at the same place when it left.
            if (live.Gone())
                return;
            const Integer now = SlotOf(i, item);
            i = now >= 0 ? now + 1 : std::min(i, FCount);
        }
    }
    if (!live.Gone())
        SetLimit(FCount);
}

bool TObjectCollection::IsEmpty() const
{
    for (Integer i = 0; i < FCount; ++i) {
        const TStreamableObject* item = FItems[static_cast<std::size_t>(i)];
        if (item && !item->IsEmpty())
            return false;
    }
    return true;
}

bool TObjectCollection::Holds(const TStreamableObject* object) const
{
    for (Integer i = 0; i < FCount; ++i) {
        const TStreamableObject* item = FItems[static_cast<std::size_t>(i)];
        if (item && (item == object || item->Holds(object)))
            return true;
    }
    return inherited::Holds(object);
}

void TObjectCollection::AfterLoad()
{
    ForEach([](TStreamableObject* item) {
        if (item)
            item->AfterLoad();
    });
}

// --- copying

TObjectCollection& TObjectCollection::PrepareCopyDestination(TStreamableObject*& dest) const
{
    if (!dest) {
        // A copy of this very class, so that the class check below holds.
        std::unique_ptr<TStreamableObject> created(StreamableType().CreateEmpty ? StreamableType().CreateEmpty() : nullptr);
        if (!As<TObjectCollection>(created.get()))
            RaiseClassMismatch();
        dest = created.release();
    }
    // The class check comes before Dest loses its items.
    inherited::CopyTo(dest);
    auto& collection = static_cast<TObjectCollection&>(*dest);
    collection.FreeAll();
    collection.SetLimit(GetCapacity());
    return collection;
}

void TObjectCollection::CopyItemsTo(TObjectCollection& dest) const
{
    for (Integer i = 0; i < FCount; ++i) {
        TStreamableObject* copy = nullptr;
        if (const TStreamableObject* item = FItems[static_cast<std::size_t>(i)])
            item->CopyTo(copy);
        dest.InsertOwned(std::unique_ptr<TStreamableObject>(copy));
    }
}

void TObjectCollection::CopyTo(TStreamableObject*& dest) const
{
    // Into itself: Dest would lose the very items it is to receive.
    if (dest == this)
        return;
    const bool created = dest == nullptr;
    TObjectCollection& collection = PrepareCopyDestination(dest);
    try {
        BeforeCopyItems(collection);
        CopyItemsTo(collection);
        AfterCopyItems(collection);
    } catch (...) {
        if (created) {
            delete dest;
            dest = nullptr;
        }
        throw;
    }
}

// --- stream forms

void TObjectCollection::WriteHeader(TObjectStream& writer) const
{
    const bool hasArray = !FItems.empty();
    writer.WriteInteger(hasArray ? FCount : 0);
    writer.WriteInteger(hasArray ? GetCapacity() : 0);
    writer.WriteInteger(StoredDelta);
}

Integer TObjectCollection::ReadCount(TObjectStream& reader, bool shortHeader, Integer bytesEach)
{
    Integer count = 0;
    Integer unused = 0;
    if (shortHeader) {
        reader.ReadNullSmallInt(count);
        reader.ReadNullSmallInt(unused);
        reader.ReadNullSmallInt(unused);
    } else {
        reader.ReadInteger(count);
        reader.ReadInteger(unused);
        reader.ReadInteger(unused);
    }
    if (count < 0 || count > MaxCollectionSize)
        throw EObjectStream(osCountExceedsData, { reader.BytesLeft(), count });
    reader.CheckCount(count, bytesEach);
    return count;
}

bool TObjectCollection::ReserveForItems(TObjectStream& reader, Integer count)
{
    if (FCount != 0)
        return false;
    SetLimit(reader.SlotsToReserve(count));
    return true;
}

void TObjectCollection::TrimAfterLoad(Integer count)
{
    // Grown beyond the stored count because the reservation fell short: as if it had not.
    if (GetCapacity() > count)
        SetLimit(std::max(FCount, count));
}

void TObjectCollection::LoadItems(TObjectStream& reader, bool shortHeader, TItemReader readItem)
{
    const Integer count = ReadCount(reader, shortHeader, shortHeader ? ShortFormMinBytes : ObjectFormMinBytes);
    const bool reserved = ReserveForItems(reader, count);
    for (Integer i = 1; i <= count; ++i) {
        InsertLoaded((this->*readItem)(reader));
        ReportItemProgress(i, count);
    }
    if (reserved)
        TrimAfterLoad(count);
    Modified = false;
    Changed();
}

void TObjectCollection::Load(TObjectStream& reader)
{
    LoadItems(reader, false, &TObjectCollection::GetItem);
}

void TObjectCollection::LoadLegacy(TObjectStream& reader)
{
    LoadItems(reader, false, &TObjectCollection::GetItemLegacy);
}

void TObjectCollection::LoadVariant(TObjectStream& reader)
{
    LoadItems(reader, false, &TObjectCollection::GetItemVariant);
}

void TObjectCollection::LoadShort(TObjectStream& reader)
{
    LoadItems(reader, true, &TObjectCollection::GetItemShort);
}

void TObjectCollection::StoreItems(TObjectStream& writer, TItemWriter writeItem)
{
    const Integer count = FCount;
    for (Integer i = 0; i < count; ++i) {
        (this->*writeItem)(writer, FItems[static_cast<std::size_t>(i)]);
        ReportItemProgress(i + 1, count);
    }
}

void TObjectCollection::Store(TObjectStream& writer)
{
    WriteHeader(writer);
    StoreItems(writer, &TObjectCollection::PutItem);
}

void TObjectCollection::StoreShort(TObjectStream& writer)
{
    // A larger count would be stored as the no-value marker and lose the items.
    if (FCount > ShortFormMaxCount)
        throw ERangeError(Format(u"%d items do not fit the short form", { FCount }));
    const bool hasArray = !FItems.empty();
    // Reading ignores the capacity; one that the field cannot hold is written as Count.
    const Integer capacity = GetCapacity() <= ShortFormMaxCount ? GetCapacity() : FCount;
    writer.WriteNullSmallInt(hasArray ? FCount : 0);
    writer.WriteNullSmallInt(hasArray ? capacity : 0);
    writer.WriteNullSmallInt(StoredDelta);
    StoreItems(writer, &TObjectCollection::PutItemShort);
}

void TObjectCollection::StoreFlagged(TObjectStream& writer)
{
    WriteHeader(writer);
    StoreItems(writer, &TObjectCollection::PutItemFlagged);
}

void TObjectCollection::StoreUniform(TObjectStream& writer)
{
    // The form has no room for an empty slot: refuse before anything is written.
    if (IndexOf(nullptr) >= 0)
        throw ECollectionError(-1, { ClassName() });
    writer.WriteInteger(FCount);
    for (Integer i = 0; i < FCount; ++i)
        FItems[static_cast<std::size_t>(i)]->Store(writer);
}

void TObjectCollection::StoreUniformFlagged(TObjectStream& writer)
{
    if (IndexOf(nullptr) >= 0)
        throw ECollectionError(-1, { ClassName() });
    writer.WriteInteger(FCount);
    for (Integer i = 0; i < FCount; ++i)
        FItems[static_cast<std::size_t>(i)]->StoreFlagged(writer);
}

void TObjectCollection::LoadUniform(const TStreamableClass& itemClass, TObjectStream& reader)
{
    if (!itemClass.CreateEmpty)
        RaiseClassMismatch();
    Integer count = 0;
    reader.ReadInteger(count);
    if (count < 0 || count > MaxCollectionSize)
        throw EObjectStream(osCountExceedsData, { reader.BytesLeft(), count });
    // A body may take no bytes at all, so the stream bounds only what is reserved ahead.
    const bool reserved = ReserveForItems(reader, count);
    for (Integer i = 0; i < count; ++i) {
        std::unique_ptr<TStreamableObject> item(itemClass.CreateEmpty());
        item->Load(reader);
        InsertLoaded(std::move(item));
    }
    if (reserved)
        TrimAfterLoad(count);
}

void TObjectCollection::StoreSkippable(TObjectStream& writer)
{
    WriteHeader(writer);
    const Integer count = FCount;
    for (Integer i = 0; i < count; ++i) {
        const Integer start = writer.GetPosition();
        writer.WriteLongWord(static_cast<LongWord>(start));
        PutItem(writer, FItems[static_cast<std::size_t>(i)]);
        ReportItemProgress(i + 1, count);
        const Integer end = writer.GetPosition();
        if (end > 0) {
            writer.SetPosition(start);
            writer.WriteLongWord(static_cast<LongWord>(end));
            writer.SetPosition(end);
        }
    }
}

void TObjectCollection::LoadSkippable(TObjectStream& reader)
{
    // Each item takes at least its end position and its code.
    const Integer count = ReadCount(reader, false, 4 + ObjectFormMinBytes);
    const bool reserved = ReserveForItems(reader, count);
    for (Integer i = 1; i <= count; ++i) {
        LongWord end = 0;
        reader.ReadLongWord(end);
        InsertLoaded(GetItem(reader));
        ReportItemProgress(i, count);
        // Only forward, and not beyond the data: a damaged position would loop or run off.
        const Int64 position = reader.GetPosition();
        if (end < position || end > position + reader.BytesLeft())
            throw EObjectStream(osReadPastEnd, { static_cast<Int64>(end) - position, reader.BytesLeft() });
        reader.SetPosition(static_cast<Integer>(end));
    }
    if (reserved)
        TrimAfterLoad(count);
    Modified = false;
    Changed();
}

// --- text form

void TObjectCollection::WriteText(TTextWriter& writer)
{
    inherited::WriteText(writer);
    writer.WriteIntegerLine(FCount);
    writer.WriteTextLine(u"");
    if (FItems.empty())
        return;
    for (Integer i = 0; i < FCount; ++i) {
        TStreamableObject* item = FItems[static_cast<std::size_t>(i)];
        if (!item)
            continue;
        item->WriteText(writer);
        if (item->TextFormFlag) {
            item->TextFormFlag = false;
            continue;
        }
        const TLinesItem* linesItem = AsLinesItem(item);
        const Byte part = static_cast<Byte>(linesItem ? linesItem->GetProjectPart() : pp_Unknown);
        writer.WriteCardinal(part & 0x7F);
        writer.WriteTextLine(u";");
    }
    writer.WriteTextLine(u"");
}

// --- lines

Integer TObjectCollection::GetLineCount() const
{
    Integer lines = 0;
    ForEachLinesItem(*this, [&lines](TLinesItem& item) { lines += item.GetLineCount(); });
    return lines;
}

Integer TObjectCollection::ItemOfLine(Integer& line) const
{
    Integer first = 0;
    for (Integer i = 0; i < FCount; ++i) {
        const TLinesItem* item = AsLinesItem(FItems[static_cast<std::size_t>(i)]);
        if (!item)
            continue;
        const Integer next = first + item->GetLineCount();
        if (next > line) {
            line -= first;
            return i;
        }
        first = next;
    }
    return -1;
}

String TObjectCollection::GetLineText(Integer line, Integer data) const
{
    const Integer index = ItemOfLine(line);
    if (index < 0)
        return {};
    return AsLinesItem(FItems[static_cast<std::size_t>(index)])->GetLineText(line, data);
}

Integer TObjectCollection::GetLineKind(Integer line) const
{
    const Integer index = ItemOfLine(line);
    if (index < 0)
        return 1;
    return AsLinesItem(FItems[static_cast<std::size_t>(index)])->GetLineKind(line);
}

// --- passed on to every item

void TObjectCollection::AssignSequentialId(Integer& counter)
{
    ForEachLinesItem(*this, [&counter](TLinesItem& item) { item.AssignSequentialId(counter); });
}

void TObjectCollection::AssignNumber(Integer& counter)
{
    ForEachLinesItem(*this, [&counter](TLinesItem& item) { item.AssignNumber(counter); });
}

void TObjectCollection::AssignNumberIfNone(Integer& counter)
{
    ForEachLinesItem(*this, [&counter](TLinesItem& item) { item.AssignNumberIfNone(counter); });
}

void TObjectCollection::AssignHashedIdsToUnnamed(Integer& counter)
{
    ForEachLinesItem(*this, [&counter](TLinesItem& item) {
        if (item.GetName().empty())
            item.AssignHashedId(counter);
    });
}

void TObjectCollection::NotifyItems()
{
    ForEachLinesItem(*this, [](TLinesItem& item) { item.NotifyItems(); });
}

void TObjectCollection::UpdateAll()
{
    const TScreenCursorScope waitCursor;
    Changed();
    ForEachLinesItem(*this, [](TLinesItem& item) { item.UpdateAll(); });
}

void TObjectCollection::RunWithProgress(bool flag, Integer a, Integer b, Integer c)
{
    const TScreenCursorScope waitCursor;
    const Integer count = FCount;
    Integer done = 0;
    bool goOn = true;
    const TLiveGuard live(FAnchor);
    const bool lives = ForEach([&](TStreamableObject* slot) {
        if (!goOn || done >= count)
            return;
        if (TLinesItem* item = AsLinesItem(slot))
            item->RunItem(flag, a, b, c);
        ++done;
        if (!live.Gone())
            goOn = Progress(static_cast<Double>(done) / count * 100);
    });
    if (lives)
        Progress(100);
}

void TObjectCollection::TargetNotify()
{
    inherited::TargetNotify();
    ForEachLinesItem(*this, [](TLinesItem& item) { item.TargetNotify(); });
}

void TObjectCollection::NotifyB()
{
    inherited::NotifyB();
    ForEachLinesItem(*this, [](TLinesItem& item) { item.NotifyB(); });
}

void TObjectCollection::NotifyC()
{
    inherited::NotifyC();
    ForEachLinesItem(*this, [](TLinesItem& item) { item.NotifyC(); });
}

void TObjectCollection::NotifyD()
{
    inherited::NotifyD();
    ForEachLinesItem(*this, [](TLinesItem& item) { item.NotifyD(); });
}

// --- notifying collection

TNotifyObjectCollection::~TNotifyObjectCollection()
{
    // Held by value it is not freed by delete; its own event still hears of the items here.
    TObjectCollection::BeforeDestruction();
}

void TNotifyObjectCollection::Notify(TStreamableObject* item, Byte action)
{
    if (OnNotify) {
        const TNotifyCollectionEvent handler = OnNotify;
        handler(this, item, action);
    }
}

// --- walks

TCollectionWalk::TCollectionWalk(const TObjectCollection& collection) noexcept
    : FCollection(collection), FLive(collection.FAnchor), FNextWalk(collection.FWalks)
{
    collection.FWalks = this;
}

TCollectionWalk::~TCollectionWalk()
{
    if (FLive.Gone())
        return;
    TCollectionWalk** link = &FCollection.FWalks;
    while (*link != this)
        link = &(*link)->FNextWalk;
    *link = FNextWalk;
}

void TCollectionWalk::Freeze()
{
    if (FFrozen)
        return;
    const auto begin = FCollection.FItems.begin();
    const auto end = begin + FCollection.FCount;
    FLeft.assign(begin + static_cast<std::ptrdiff_t>(std::min(FIndex, static_cast<std::size_t>(FCollection.FCount))), end);
    FIndex = 0;
    FFrozen = true;
}

void TCollectionWalk::Forget(const TStreamableObject* item) noexcept
{
    if (!FFrozen)
        return;
    const auto found = std::find(FLeft.begin() + static_cast<std::ptrdiff_t>(FIndex), FLeft.end(), item);
    if (found != FLeft.end())
        FLeft.erase(found);
}

bool TCollectionWalk::NextLeft(TStreamableObject*& item)
{
    if (FIndex >= FLeft.size())
        return false;
    item = FLeft[FIndex++];
    return true;
}
