#pragma once

#include "objects/StreamableObject.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"
#include "tools/intset/IntSetBitmap.h"
#include "tools/intset/IntSetPending.h"
#include "tools/intset/IntSetStorage.h"
#include "tools/numbers/NoValues.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

// A chunk that is given a value of another chunk: "Item value %d not in ByteSet range."
KELVO_EXCEPTION(EIntSetError, Exception);

// 256 values of an integer set: the values whose division by 256 (toward zero) gives
// Base, each at the absolute value of its remainder. So base 0 holds -1..-255 at
// 1..255, base 1 holds 256..511, base -1 holds -256..-511.
class TIntSetByteSubSet : public TStreamableObject {
    KELVO_STREAMABLE(TIntSetByteSubSet, TStreamableObject)

    TIntSetByteSubSet() = default;
    TIntSetByteSubSet(Integer base, const TByteSetBitmap& bitmap) : Bitmap(bitmap), Base(base) {}

    static Integer BaseOf(Integer value) { return value / 256; }
    static Integer IndexOf(Integer value) { return std::abs(value % 256); }

    // The first value fixes Base; a value of another base raises EIntSetError.
    void Include(Integer value);
    // A value of another base (or any value while Base is unset) raises EIntSetError.
    void Exclude(Integer value);
    bool Contains(Integer value) const { return BaseOf(value) == Base && Bitmap.Test(IndexOf(value)); }
    // Base and Bitmap into Dest, a new chunk (owned by the caller) when there is none.
    void CopyTo(TStreamableObject*& dest) const override;

    TByteSetBitmap Bitmap;
    Integer Base { NoIntValue };

private:
    void CheckBase(Integer value) const;
};

// A chunk as a collection hands it out: its base and its bits, valid until the
// collection changes. It reads like a chunk pointer; * gives a chunk object of its own.
struct TByteSetChunkView {
    Integer Base;
    const TByteSetBitmap& Bitmap;

    const TByteSetChunkView* operator->() const { return this; }
    TIntSetByteSubSet operator*() const { return TIntSetByteSubSet(Base, Bitmap); }
};

// The chunks of one set, ascending by Base, no two with the same Base. The bases sit in
// a vector of their own beside the bitmaps, so that a lookup bisects 4-byte keys and
// touches one bitmap, and the set operations are linear merges. A chunk that arrives
// below the highest base waits among the pending chunks until an operation needs the
// order; pointers to bits stay valid until the collection changes.
class TByteSetsCollection {
public:
    Integer GetCount() const { return static_cast<Integer>(FBases.size() + FPending.GetCount()); }
    TByteSetChunkView Chunk(Integer index) const;
    Integer FirstBase() const;
    Integer LastBase() const;

    // True when Value lies in the run of positive bases without gaps, as in a dense set;
    // Member is then whether it is in the set.
    bool TestDense(Integer value, bool& member) const
    {
        const Cardinal offset = static_cast<Cardinal>(value) - FDenseLow;
        if (offset >= FDenseSize)
            return false;
        member = FBitmaps[offset >> 8].Test(static_cast<Integer>(offset & 255u));
        return true;
    }

    // The bits of the chunk of Base, or nullptr.
    const TByteSetBitmap* FindBitmap(Integer base) const
    {
        const auto count = static_cast<Int64>(FBases.size());
        // Bases without gaps, as in a dense set: the chunk's place follows from its base.
        // Stored bases may lie anywhere in the integers, so the distances take 64 bits.
        if (count != 0 && Int64 { FBases.back() } - FBases.front() == count - 1) {
            const Int64 offset = Int64 { base } - FBases.front();
            if (offset >= 0 && offset < count)
                return &FBitmaps[static_cast<std::size_t>(offset)];
            return FPending.IsEmpty() ? nullptr : FPending.Find(base);
        }
        return SearchBitmap(base);
    }
    TByteSetBitmap* FindBitmap(Integer base) { return const_cast<TByteSetBitmap*>(std::as_const(*this).FindBitmap(base)); }

    // FindBitmap for readers: lookups while chunks are pending count, and once they
    // have paid for it the pending chunks are folded in, so that a set that is filled
    // and then read is searched in one sorted run.
    const TByteSetBitmap* LookUp(Integer base) const;

    // A chunk of a base that is not there yet.
    TByteSetBitmap& Add(Integer base, const TByteSetBitmap& bitmap);
    // Adds Bitmap to the chunk of Base, which is created when there is none. Chunks that
    // come in ascending order, as stored ones do, are appended without a search.
    void Unite(Integer base, const TByteSetBitmap& bitmap)
    {
        if (FBases.empty() || base > FBases.back())
            Append(base, bitmap);
        else
            UniteInPlace(base, bitmap);
    }
    void Remove(Integer base);
    // Unite for Count chunks in turn; a run that ascends above the highest base, as a
    // stored one does, is appended whole.
    void UniteRun(const Integer* bases, const TByteSetBitmap* bitmaps, std::size_t count);
    // Room for Count more chunks, for a reader that knows how many come.
    void Reserve(std::size_t count);

    // Visit(base, bitmap) for every chunk, ascending by base, until Visit answers
    // False; then nothing of the collection is read again, since Visit may have freed it.
    template <typename TVisit>
    void ForEachChunk(TVisit&& visit) const
    {
        FoldPending();
        for (std::size_t i = 0; i < FBases.size(); ++i)
            if (!visit(FBases[i], FBitmaps[i]))
                return;
    }
    // Visit(bases, bitmaps, count) for the chunks ascending, in runs of at most RunLength.
    template <typename TVisit>
    void ForEachChunkRun(std::size_t runLength, TVisit&& visit) const
    {
        FoldPending();
        for (std::size_t first = 0; first < FBases.size(); first += runLength)
            visit(FBases.data() + first, FBitmaps.data() + first, std::min(runLength, FBases.size() - first));
    }

    // Every chunk of Other united into this collection.
    void Unite(const TByteSetsCollection& other);
    // Only the chunks that Other has too, with the common bits; chunks left empty go.
    void Intersect(const TByteSetsCollection& other);

private:
    // A chunk above the highest base; the pending ones all lie below it.
    TByteSetBitmap& Append(Integer base, const TByteSetBitmap& bitmap)
    {
        FBases.push_back(base);
        FBitmaps.push_back(bitmap);
        UpdateDenseRun();
        return FBitmaps.back();
    }
    void UniteInPlace(Integer base, const TByteSetBitmap& bitmap);
    const TByteSetBitmap* SearchBitmap(Integer base) const;
    // The first index of the sorted run whose base is not below Base.
    std::size_t LowerBound(Integer base) const;
    // Merges the pending chunks into the sorted run. The members stay what they are, so
    // const readers that need the order do it too.
    void FoldPending() const;
    void UpdateDenseRun() const
    {
        // Only chunks whose values are all integers: the run's values must not wrap.
        const std::size_t count = FBases.size();
        const bool dense = count != 0 && FBases.front() >= 1 && FBases.back() <= MaxWholeBase &&
            static_cast<std::size_t>(FBases.back() - FBases.front()) == count - 1;
        FDenseLow = dense ? static_cast<Cardinal>(FBases.front()) * 256u : 0;
        FDenseSize = dense ? static_cast<Cardinal>(count) * 256u : 0;
    }

    mutable TChunkRun<Integer> FBases;
    mutable TChunkRun<TByteSetBitmap> FBitmaps;
    mutable TPendingChunks FPending;
    // The highest base whose values all are integers.
    static constexpr Integer MaxWholeBase = 0x7FFFFFFF / 256;

    // The values FDenseLow .. FDenseLow + FDenseSize - 1 are those of the whole sorted run
    // while its bases are positive, up to MaxWholeBase and without gaps; otherwise
    // FDenseSize is 0.
    mutable Cardinal FDenseLow { 0 };
    mutable Cardinal FDenseSize { 0 };
    mutable std::size_t FLookupsWhilePending { 0 };
};

// The program-wide scratch chunk of the services unit. Lookups bisect the bases
// directly, so a set never depends on it; asking for it creates it when missing.
TIntSetByteSubSet& SharedByteSubSet();
// Creates the scratch chunk when it is not there yet.
void CreateSharedByteSubSet();
void FreeSharedByteSubSet();
