#pragma once

#include "platform/rtl/Types.h"
#include "tools/intset/IntSetBitmap.h"

#include <utility>
#include <vector>

// Chunks that arrived out of base order, waiting to be folded into a chunk collection's
// sorted run. A hash table by base, so that a set filled in random order finds them in
// constant time instead of moving half its chunks for every new one.
class TPendingChunks {
public:
    struct TEntry {
        Integer Base;
        TByteSetBitmap Bitmap;
    };

    bool IsEmpty() const { return FEntries.empty(); }
    std::size_t GetCount() const { return FEntries.size(); }

    // The bits of the pending chunk of Base, or nullptr; valid until the next Add.
    const TByteSetBitmap* Find(Integer base) const;
    TByteSetBitmap* Find(Integer base) { return const_cast<TByteSetBitmap*>(std::as_const(*this).Find(base)); }
    // Base must not be pending yet.
    TByteSetBitmap& Add(Integer base, const TByteSetBitmap& bitmap);
    // The entries ascending by base; the table is left empty.
    std::vector<TEntry> TakeSorted();

private:
    // Entry is the entry's index + 1; 0 marks a free slot, since any integer may be a base.
    struct TSlot {
        Integer Base;
        Cardinal Entry;
    };

    std::size_t SlotOf(Integer base) const;
    void Grow();
    void Place(Integer base, Cardinal entry);

    std::vector<TSlot> FSlots; // a power of two long, at most half full
    std::vector<TEntry> FEntries;
    unsigned FShift { 32 };
};
