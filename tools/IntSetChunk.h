#pragma once

#include "objects/SortedCollection.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Types.h"
#include "tools/IntSetBitmap.h"
#include "tools/NoValues.h"

#include <cstdlib>

// A chunk that is given a value of another chunk: "Item value %d not in ByteSet range."
KELVO_EXCEPTION(EIntSetError, Exception);

// 256 values of an integer set: the values whose division by 256 (toward zero) gives
// Base, each at the absolute value of its remainder. So base 0 holds -1..-255 at
// 1..255, base 1 holds 256..511, base -1 holds -256..-511.
class TIntSetByteSubSet : public TStreamableObject {
    KELVO_STREAMABLE(TIntSetByteSubSet, TStreamableObject)

    TIntSetByteSubSet() = default;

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

// The chunks of one set, owned, ascending by Base, no two with the same Base.
class TByteSetsCollection : public TCustomSortedCollection {
    KELVO_STREAMABLE(TByteSetsCollection, TCustomSortedCollection)

    TByteSetsCollection();

    // Three-way comparison of the two chunks' bases.
    Integer Compare(TSortKey key1, TSortKey key2) const override;
    // Bisects by base without a call per step: lookups are the sets' hot path.
    bool Search(TSortKey key, Integer& index) const override;

    TIntSetByteSubSet* Chunk(Integer index) const { return static_cast<TIntSetByteSubSet*>(ItemArray()[index]); }
    // Found: the index of the chunk of Base; otherwise where it would go. The shared
    // scratch chunk is the search key.
    bool SearchBase(Integer base, Integer& index) const;
    // The chunk of Base, or nullptr.
    TIntSetByteSubSet* FindChunk(Integer base) const;
};

// The program-wide scratch chunk that chunk lookups take as their key. The services
// unit creates it; a lookup before that creates it too, so a set never fails for
// want of it.
TIntSetByteSubSet& SharedByteSubSet();
// Creates the scratch chunk when it is not there yet.
void CreateSharedByteSubSet();
void FreeSharedByteSubSet();
