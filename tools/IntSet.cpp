#include "tools/IntSet.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr Integer Base1 = 1;

bool IsInlineValue(Integer value) { return value >= 0 && value <= 255; }

std::unique_ptr<TIntSetByteSubSet> CopyOfChunk(const TIntSetByteSubSet& chunk)
{
    TStreamableObject* copy = nullptr;
    chunk.CopyTo(copy);
    return std::unique_ptr<TIntSetByteSubSet>(static_cast<TIntSetByteSubSet*>(copy));
}

// The extremes of a wide chunk base lie outside the integers: the bounds stop there.
Integer ClampToInteger(Int64 value)
{
    return static_cast<Integer>(std::clamp<Int64>(value, std::numeric_limits<Integer>::min(),
        std::numeric_limits<Integer>::max()));
}

} // namespace

TIntSet::~TIntSet() { Clear(); }

void TIntSet::Clear()
{
    FHasNoValue = false;
    FreeChunks();
    FBitmap.Reset();
}

void TIntSet::FreeChunks()
{
    FBase1Bitmap = nullptr;
    FChunks.reset();
}

bool TIntSet::ContainsOther(Integer value) const
{
    if (value == NoIntValue)
        return FHasNoValue;
    const TIntSetByteSubSet* chunk = FindChunk(TIntSetByteSubSet::BaseOf(value));
    return chunk && chunk->Bitmap.Test(TIntSetByteSubSet::IndexOf(value));
}

TIntSetByteSubSet* TIntSet::FindChunk(Integer base) const { return FChunks ? FChunks->FindChunk(base) : nullptr; }

TByteSetsCollection& TIntSet::EnsureChunks()
{
    if (!FChunks)
        FChunks = std::make_unique<TByteSetsCollection>();
    return *FChunks;
}

void TIntSet::ReachBase1Chunk()
{
    TIntSetByteSubSet* chunk = FindChunk(Base1);
    FBase1Bitmap = chunk ? &chunk->Bitmap : nullptr;
}

void TIntSet::Include(Integer value)
{
    if (Contains(value))
        return;
    if (IsInlineValue(value)) {
        FBitmap.Set(value);
        return;
    }
    if (value == NoIntValue) {
        FHasNoValue = true;
        return;
    }
    TByteSetsCollection& chunks = EnsureChunks();
    Integer index = 0;
    TIntSetByteSubSet* chunk = nullptr;
    if (chunks.SearchBase(TIntSetByteSubSet::BaseOf(value), index)) {
        chunk = chunks.Chunk(index);
        chunk->Include(value);
    } else {
        auto fresh = std::make_unique<TIntSetByteSubSet>();
        fresh->Include(value);
        chunk = fresh.get();
        chunks.InsertAt(index, fresh.release());
    }
    if (!FBase1Bitmap && chunk->Base == Base1)
        FBase1Bitmap = &chunk->Bitmap;
}

void TIntSet::Exclude(Integer value)
{
    if (!Contains(value))
        return;
    if (IsInlineValue(value)) {
        FBitmap.Clear(value);
        return;
    }
    if (value == NoIntValue) {
        FHasNoValue = false;
        return;
    }
    Integer index = 0;
    FChunks->SearchBase(TIntSetByteSubSet::BaseOf(value), index);
    TIntSetByteSubSet& chunk = *FChunks->Chunk(index);
    chunk.Exclude(value);
    if (!FBase1Bitmap || chunk.Base != Base1 || !chunk.Bitmap.IsEmpty())
        return;
    FChunks->FreeAt(index);
    FBase1Bitmap = nullptr;
    if (FChunks->GetCount() == 0)
        FChunks.reset();
}

void TIntSet::CopyTo(TIntSet& dest) const
{
    if (&dest == this)
        return;
    dest.Clear();
    dest.FHasNoValue = FHasNoValue;
    dest.FBitmap = FBitmap;
    if (!FChunks)
        return;
    std::vector<std::unique_ptr<TIntSetByteSubSet>> copies;
    copies.reserve(static_cast<std::size_t>(FChunks->GetCount()));
    for (Integer i = 0; i < FChunks->GetCount(); ++i)
        copies.push_back(CopyOfChunk(*FChunks->Chunk(i)));
    dest.ReplaceChunks(std::move(copies));
    dest.ReachBase1Chunk();
}

void TIntSet::CopyTo(std::unique_ptr<TIntSet>& dest) const
{
    if (!dest)
        dest = std::make_unique<TIntSet>();
    CopyTo(*dest);
}

std::vector<std::unique_ptr<TIntSetByteSubSet>> TIntSet::TakeChunks()
{
    std::vector<std::unique_ptr<TIntSetByteSubSet>> chunks;
    if (!FChunks)
        return chunks;
    chunks.reserve(static_cast<std::size_t>(FChunks->GetCount()));
    for (Integer i = 0; i < FChunks->GetCount(); ++i)
        chunks.emplace_back(FChunks->Chunk(i));
    FChunks->RemoveAll();
    return chunks;
}

void TIntSet::ReplaceChunks(std::vector<std::unique_ptr<TIntSetByteSubSet>> chunks)
{
    if (chunks.empty()) {
        FreeChunks();
        return;
    }
    TByteSetsCollection& collection = EnsureChunks();
    collection.FreeAll();
    collection.SetLimit(static_cast<Integer>(chunks.size()));
    // Ascending bases: every insertion appends.
    for (auto& chunk : chunks) {
        collection.Insert(chunk.get());
        chunk.release();
    }
}

void TIntSet::IncludeSet(const TIntSet& other)
{
    if (&other == this)
        return;
    FHasNoValue = FHasNoValue || other.FHasNoValue;
    FBitmap.Unite(other.FBitmap);
    if (!other.FChunks)
        return;
    std::vector<std::unique_ptr<TIntSetByteSubSet>> own = TakeChunks();
    std::vector<std::unique_ptr<TIntSetByteSubSet>> merged;
    merged.reserve(own.size() + static_cast<std::size_t>(other.FChunks->GetCount()));
    std::size_t i = 0;
    Integer j = 0;
    while (i < own.size() || j < other.FChunks->GetCount()) {
        const TIntSetByteSubSet* theirs = j < other.FChunks->GetCount() ? other.FChunks->Chunk(j) : nullptr;
        if (i < own.size() && (!theirs || own[i]->Base < theirs->Base)) {
            merged.push_back(std::move(own[i++]));
        } else if (i < own.size() && own[i]->Base == theirs->Base) {
            own[i]->Bitmap.Unite(theirs->Bitmap);
            merged.push_back(std::move(own[i++]));
            ++j;
        } else {
            merged.push_back(CopyOfChunk(*theirs));
            ++j;
        }
    }
    ReplaceChunks(std::move(merged));
    if (!FBase1Bitmap)
        ReachBase1Chunk();
}

void TIntSet::IntersectSet(const TIntSet& other)
{
    if (&other == this)
        return;
    FHasNoValue = FHasNoValue && other.FHasNoValue;
    FBitmap.Intersect(other.FBitmap);
    if (!FChunks)
        return;
    std::vector<std::unique_ptr<TIntSetByteSubSet>> own = TakeChunks();
    std::vector<std::unique_ptr<TIntSetByteSubSet>> kept;
    const Integer theirCount = other.FChunks ? other.FChunks->GetCount() : 0;
    Integer j = 0;
    for (auto& chunk : own) {
        while (j < theirCount && other.FChunks->Chunk(j)->Base < chunk->Base)
            ++j;
        if (j == theirCount || other.FChunks->Chunk(j)->Base != chunk->Base)
            continue;
        chunk->Bitmap.Intersect(other.FChunks->Chunk(j)->Bitmap);
        if (!chunk->Bitmap.IsEmpty())
            kept.push_back(std::move(chunk));
    }
    const bool base1Reached = FBase1Bitmap != nullptr;
    ReplaceChunks(std::move(kept));
    FBase1Bitmap = nullptr;
    if (base1Reached)
        ReachBase1Chunk();
}

Integer TIntSet::LowBound() const
{
    if (!FChunks || FChunks->GetCount() == 0)
        return 0;
    const Int64 lowest = (Int64 { FChunks->Chunk(0)->Base } - 1) * 256 - 1;
    return ClampToInteger(std::min<Int64>(0, lowest));
}

Integer TIntSet::HighBound() const
{
    if (!FChunks || FChunks->GetCount() == 0)
        return 255;
    const Int64 highest = (Int64 { FChunks->Chunk(FChunks->GetCount() - 1)->Base } + 1) * 256 - 1;
    return ClampToInteger(std::max<Int64>(255, highest));
}

void TIntSet::TakeContentsOf(TIntSet& other)
{
    Clear();
    FHasNoValue = std::exchange(other.FHasNoValue, false);
    FBitmap = other.FBitmap;
    other.FBitmap.Reset();
    FChunks = std::move(other.FChunks);
    FBase1Bitmap = std::exchange(other.FBase1Bitmap, nullptr);
}
