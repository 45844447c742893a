#include "tools/IntSetChunk.h"

#include "platform/rtl/IntConversions.h"
#include "tools/IntSetBits.h"

#include <memory>

KELVO_DEFINE_STREAMABLE(TIntSetByteSubSet, TStreamableObject)
KELVO_DEFINE_STREAMABLE(TByteSetsCollection, TCustomSortedCollection)

namespace {

std::unique_ptr<TIntSetByteSubSet>& SharedChunkSlot()
{
    static std::unique_ptr<TIntSetByteSubSet> chunk;
    return chunk;
}

const TIntSetByteSubSet& AsChunk(TSortKey key) { return *static_cast<const TIntSetByteSubSet*>(key); }

} // namespace

void TIntSetByteSubSet::CheckBase(Integer value) const
{
    if (BaseOf(value) != Base)
        throw EIntSetError(u"Item value " + IntToStr(value) + u" not in ByteSet range.");
}

void TIntSetByteSubSet::Include(Integer value)
{
    if (Base == NoIntValue)
        Base = BaseOf(value);
    CheckBase(value);
    Bitmap.Set(IndexOf(value));
}

void TIntSetByteSubSet::Exclude(Integer value)
{
    CheckBase(value);
    Bitmap.Clear(IndexOf(value));
}

void TIntSetByteSubSet::CopyTo(TStreamableObject*& dest) const
{
    if (!dest)
        dest = new TIntSetByteSubSet();
    inherited::CopyTo(dest);
    auto& chunk = static_cast<TIntSetByteSubSet&>(*dest);
    chunk.Base = Base;
    chunk.Bitmap = Bitmap;
}

TByteSetsCollection::TByteSetsCollection()
    : TCustomSortedCollection(0, 0)
{
    SetDuplicates(false);
}

Integer TByteSetsCollection::Compare(TSortKey key1, TSortKey key2) const
{
    return CompareInt(AsChunk(key1).Base, AsChunk(key2).Base);
}

bool TByteSetsCollection::Search(TSortKey key, Integer& index) const
{
    if (!GetSorted())
        return inherited::Search(key, index);
    const Integer base = AsChunk(key).Base;
    TStreamableObject* const* items = ItemArray();
    Integer first = 0;
    Integer length = GetCount();
    while (length > 0) {
        const Integer half = length >> 1;
        if (static_cast<const TIntSetByteSubSet*>(items[first + half])->Base < base) {
            first += half + 1;
            length -= half + 1;
        } else {
            length = half;
        }
    }
    index = first;
    return first < GetCount() && static_cast<const TIntSetByteSubSet*>(items[first])->Base == base;
}

bool TByteSetsCollection::SearchBase(Integer base, Integer& index) const
{
    TIntSetByteSubSet& key = SharedByteSubSet();
    key.Base = base;
    return Search(&key, index);
}

TIntSetByteSubSet* TByteSetsCollection::FindChunk(Integer base) const
{
    Integer index = 0;
    return SearchBase(base, index) ? Chunk(index) : nullptr;
}

TIntSetByteSubSet& SharedByteSubSet()
{
    CreateSharedByteSubSet();
    return *SharedChunkSlot();
}

void CreateSharedByteSubSet()
{
    if (!SharedChunkSlot())
        SharedChunkSlot() = std::make_unique<TIntSetByteSubSet>();
}

void FreeSharedByteSubSet() { SharedChunkSlot().reset(); }
