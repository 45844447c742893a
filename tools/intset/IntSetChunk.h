#pragma once

#include "objects/StreamableObject.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"
#include "tools/intset/IntSetBitmap.h"
#include "tools/intset/IntSetPending.h"
#include "tools/intset/IntSetStorage.h"
#include "tools/numbers/NoValues.h"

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
        const std::size_t count = FBases.size();
        // Bases without gaps, as in a dense set: the chunk's place follows from its base.
        if (count != 0 && static_cast<std::size_t>(FBases[count - 1] - FBases[0]) == count - 1) {
            const Cardinal offset = static_cast<Cardinal>(base - FBases[0]);
            if (offset < count)
                return &FBitmaps[offset];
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
    // Adds Bitmap to the chunk of Base, which is created when there is none.
    void Unite(Integer base, const TByteSetBitmap& bitmap);
    void Remove(Integer base);

    // Every chunk of Other united into this collection.
    void Unite(const TByteSetsCollection& other);
    // Only the chunks that Other has too, with the common bits; chunks left empty go.
    void Intersect(const TByteSetsCollection& other);

private:
    const TByteSetBitmap* SearchBitmap(Integer base) const;
    // The first index of the sorted run whose base is not below Base.
    std::size_t LowerBound(Integer base) const;
    // Merges the pending chunks into the sorted run. The members stay what they are, so
    // const readers that need the order do it too.
    void FoldPending() const;
    void UpdateDenseRun() const;

    mutable TChunkRun<Integer> FBases;
    mutable TChunkRun<TByteSetBitmap> FBitmaps;
    mutable TPendingChunks FPending;
    // The values FDenseLow .. FDenseLow + FDenseSize - 1 are those of the whole sorted run
    // while its bases are positive and without gaps; otherwise FDenseSize is 0.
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
