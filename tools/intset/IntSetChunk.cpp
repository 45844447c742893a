/*
 * Implements single chunks, which check that every value belongs to their base, and the chunk
 * collection. The collection keeps a sorted run of bases with their bitmaps in a parallel vector,
 * plus pending chunks that arrived below the highest base. The pending chunks are merged into the
 * run when enough of them or enough lookups have gathered, or when an operation needs the order.
 * Union and intersection fold both sides, then merge the sorted runs linearly. A program-wide
 * scratch chunk is kept in a static slot.
 */
#include "tools/intset/IntSetChunk.h"

#include "platform/rtl/IntConversions.h"

#include <algorithm>
#include <memory>

KELVO_DEFINE_STREAMABLE(TIntSetByteSubSet, TStreamableObject)

namespace {

// A function-local static built on first call; it starts empty and only CreateSharedByteSubSet
// fills it.
std::unique_ptr<TIntSetByteSubSet>& SharedChunkSlot()
{
    static std::unique_ptr<TIntSetByteSubSet> chunk;
    return chunk;
}

// Pending chunks are folded in once they outnumber an eighth of the sorted run, or once
// as many lookups have had to search them: each fold moves the run once, so a random
// fill moves every chunk a few times in all, and a fold costs each lookup a few moves.
constexpr std::size_t MinPendingToFold = 256;
// With 4096 sorted chunks, folding starts at max(256, 4096/8) = 512 pending chunks or lookups.
constexpr std::size_t SortedPerPending = 8;

} // namespace

// With Base 1, the value 600 has BaseOf 2 and raises; 300 passes.
void TIntSetByteSubSet::CheckBase(Integer value) const
{
    if (BaseOf(value) != Base)
        throw EIntSetError(u"Item value " + IntToStr(value) + u" not in ByteSet range.");
}

void TIntSetByteSubSet::Include(Integer value)
{
    // NoIntValue marks an unset base. On a fresh chunk, Include(-300) sets Base to -1 and index
    // 44.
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
    // The inherited fields are copied first, then Base and the bits. A Dest of another class would
    // be wrongly treated as a chunk.
    inherited::CopyTo(dest);
    auto& chunk = static_cast<TIntSetByteSubSet&>(*dest);
    chunk.Base = Base;
    chunk.Bitmap = Bitmap;
}

// Trace for bases [2,5,9] and base 6: first goes 0→1 (2<6), then 1→2 (5<6), and 9 is not below 6,
// so the answer is 2. An empty run answers 0.
std::size_t TByteSetsCollection::LowerBound(Integer base) const
{
    // Halving without a data-dependent branch: the loop length depends on the count only.
    const Integer* bases = FBases.data();
    std::size_t first = 0;
    std::size_t length = FBases.size();
    while (length > 1) {
        const std::size_t half = length / 2;
        first = bases[first + half - 1] < base ? first + half : first;
        length -= half;
    }
    if (length == 1 && bases[first] < base)
        ++first;
    return first;
}

const TByteSetBitmap* TByteSetsCollection::SearchBitmap(Integer base) const
{
    const std::size_t index = LowerBound(base);
    if (index < FBases.size() && FBases[index] == base)
        return &FBitmaps[index];
    // A base missing from the sorted run may still be waiting among the pending chunks.
    return FPending.IsEmpty() ? nullptr : FPending.Find(base);
}

const TByteSetBitmap* TByteSetsCollection::LookUp(Integer base) const
{
    // The counter is mutable, so const readers can advance it. For example, with 1000 sorted and
    // 100 pending chunks, the fold comes after max(256, 137) = 256 lookups.
    const std::size_t foldAfter = std::max(MinPendingToFold, (FBases.size() + FPending.GetCount()) / SortedPerPending);
    if (!FPending.IsEmpty() && ++FLookupsWhilePending >= foldAfter)
        FoldPending();
    return FindBitmap(base);
}

void TByteSetsCollection::FoldPending() const
{
    // The counter restarts on every fold, even one with nothing pending.
    FLookupsWhilePending = 0;
    if (FPending.IsEmpty())
        return;
    const std::vector<TPendingChunks::TEntry> pending = FPending.TakeSorted();
    // From the top down, so that every chunk moves once and no scratch run is needed.
    std::size_t sorted = FBases.size();
    std::size_t next = pending.size();
    std::size_t write = sorted + next;
    FBases.resize(write);
    FBitmaps.resize(write);
    // Once every pending chunk is placed, the sorted entries still below write are already in
    // their slots, so the loop can stop.
    while (next > 0) {
        --write;
        if (sorted > 0 && FBases[sorted - 1] > pending[next - 1].Base) {
            --sorted;
            FBases[write] = FBases[sorted];
            FBitmaps[write] = FBitmaps[sorted];
        } else {
            --next;
            FBases[write] = pending[next].Base;
            FBitmaps[write] = pending[next].Bitmap;
        }
    }
    UpdateDenseRun();
}

TByteSetChunkView TByteSetsCollection::Chunk(Integer index) const
{
    // Folded first so that Index counts in base order; Index must lie within GetCount, as nothing
    // checks it.
    FoldPending();
    const auto slot = static_cast<std::size_t>(index);
    return { FBases[slot], FBitmaps[slot] };
}

Integer TByteSetsCollection::FirstBase() const
{
    // The collection must not be empty; after folding, a pending chunk may be the lowest base.
    FoldPending();
    return FBases.front();
}

Integer TByteSetsCollection::LastBase() const
{
    FoldPending();
    return FBases.back();
}

TByteSetBitmap& TByteSetsCollection::Add(Integer base, const TByteSetBitmap& bitmap)
{
    // The precondition is that Base is absent. When it is above the highest base it is appended;
    // otherwise it waits pending until the pending count reaches max(256, sorted/8).
    if (FBases.empty() || base > FBases.back())
        return Append(base, bitmap);
    TByteSetBitmap& added = FPending.Add(base, bitmap);
    if (FPending.GetCount() < std::max(MinPendingToFold, FBases.size() / SortedPerPending))
        return added;
    FoldPending();
    // After the fold the new chunk sits at its lower bound, because its base was not there before.
    return FBitmaps[LowerBound(base)];
}

void TByteSetsCollection::UniteInPlace(Integer base, const TByteSetBitmap& bitmap)
{
    if (TByteSetBitmap* bits = FindBitmap(base))
        bits->Unite(bitmap);
    else
        Add(base, bitmap);
}

void TByteSetsCollection::UniteRun(const Integer* bases, const TByteSetBitmap* bitmaps, std::size_t count)
{
    // Bases must rise strictly and start above the current highest base. An empty run counts as
    // ascending and appends nothing.
    const bool ascending = std::adjacent_find(bases, bases + count, [](Integer a, Integer b) { return a >= b; }) ==
            bases + count &&
        (FBases.empty() || count == 0 || bases[0] > FBases.back());
    if (!ascending) {
        for (std::size_t i = 0; i < count; ++i)
            Unite(bases[i], bitmaps[i]);
        return;
    }
    FBases.insert(FBases.end(), bases, bases + count);
    FBitmaps.insert(FBitmaps.end(), bitmaps, bitmaps + count);
    UpdateDenseRun();
}

void TByteSetsCollection::Reserve(std::size_t count)
{
    // Both vectors grow together so that they stay parallel.
    FBases.reserve(FBases.size() + count);
    FBitmaps.reserve(FBitmaps.size() + count);
}

void TByteSetsCollection::Remove(Integer base)
{
    // Folded first so that a pending chunk can be removed too; an absent base is ignored.
    FoldPending();
    const std::size_t index = LowerBound(base);
    if (index == FBases.size() || FBases[index] != base)
        return;
    FBases.erase(FBases.begin() + static_cast<std::ptrdiff_t>(index));
    FBitmaps.erase(FBitmaps.begin() + static_cast<std::ptrdiff_t>(index));
    UpdateDenseRun();
}

void TByteSetsCollection::Unite(const TByteSetsCollection& other)
{
    FoldPending();
    other.FoldPending();
    TChunkRun<Integer> bases;
    TChunkRun<TByteSetBitmap> bitmaps;
    bases.reserve(FBases.size() + other.FBases.size());
    bitmaps.reserve(bases.capacity());
    std::size_t mine = 0;
    std::size_t theirs = 0;
    while (mine < FBases.size() && theirs < other.FBases.size()) {
        const Integer myBase = FBases[mine];
        const Integer theirBase = other.FBases[theirs];
        // Equal bases yield one united chunk and advance both sides. For example, [1,3] with [3,4]
        // gives [1,3,4].
        if (myBase <= theirBase) {
            bases.push_back(myBase);
            bitmaps.push_back(FBitmaps[mine++]);
            if (myBase == theirBase)
                bitmaps.back().Unite(other.FBitmaps[theirs++]);
        } else {
            bases.push_back(theirBase);
            bitmaps.push_back(other.FBitmaps[theirs++]);
        }
    }
    bases.insert(bases.end(), FBases.begin() + static_cast<std::ptrdiff_t>(mine), FBases.end());
    bitmaps.insert(bitmaps.end(), FBitmaps.begin() + static_cast<std::ptrdiff_t>(mine), FBitmaps.end());
    bases.insert(bases.end(), other.FBases.begin() + static_cast<std::ptrdiff_t>(theirs), other.FBases.end());
    bitmaps.insert(bitmaps.end(), other.FBitmaps.begin() + static_cast<std::ptrdiff_t>(theirs), other.FBitmaps.end());
    FBases = std::move(bases);
    FBitmaps = std::move(bitmaps);
    UpdateDenseRun();
}

// Only bases present on both sides survive, with the AND of their bits. Works in place because
// kept never passes mine.
void TByteSetsCollection::Intersect(const TByteSetsCollection& other)
{
    FoldPending();
    other.FoldPending();
    // In place: the kept chunks never overtake the ones still to be read.
    std::size_t kept = 0;
    std::size_t theirs = 0;
    for (std::size_t mine = 0; mine < FBases.size(); ++mine) {
        while (theirs < other.FBases.size() && other.FBases[theirs] < FBases[mine])
            ++theirs;
        // Other is exhausted, so none of the remaining chunks has a partner.
        if (theirs == other.FBases.size())
            break;
        if (other.FBases[theirs] != FBases[mine])
            continue;
        TByteSetBitmap common = FBitmaps[mine];
        common.Intersect(other.FBitmaps[theirs]);
        if (common.IsEmpty())
            continue;
        FBases[kept] = FBases[mine];
        FBitmaps[kept] = common;
        ++kept;
    }
    FBases.resize(kept);
    FBitmaps.resize(kept);
    UpdateDenseRun();
}

TIntSetByteSubSet& SharedByteSubSet()
{
    // Creates the chunk on first use, so the reference is always to a live object until
    // FreeSharedByteSubSet.
    CreateSharedByteSubSet();
    return *SharedChunkSlot();
}

void CreateSharedByteSubSet()
{
    if (!SharedChunkSlot())
        SharedChunkSlot() = std::make_unique<TIntSetByteSubSet>();
}

// After this, the next SharedByteSubSet call builds a fresh, empty chunk.
void FreeSharedByteSubSet() { SharedChunkSlot().reset(); }
