/*
 * Holds chunks in insertion order in FEntries and indexes them by base in FSlots, an
 * open-addressing table with linear probing whose slots store the entry's index plus one. Add
 * grows the table before it would pass half full, then places the new entry. Find probes from
 * SlotOf until it meets the base or a free slot. TakeSorted hands out the entries by base and
 * empties both vectors.
 */
#include "tools/intset/IntSetPending.h"

#include <algorithm>

namespace {

constexpr Cardinal FreeSlot = 0;
constexpr unsigned InitialSlotBits = 6;

} // namespace

std::size_t TPendingChunks::SlotOf(Integer base) const
{
    // Fibonacci hashing: neighbouring bases spread over the whole table.
    return (static_cast<Cardinal>(base) * 0x9E3779B1u) >> FShift;
}

const TByteSetBitmap* TPendingChunks::Find(Integer base) const
{
    if (FSlots.empty())
        return nullptr;
    const std::size_t mask = FSlots.size() - 1;
    // The probe always ends: Add keeps the table at most half full, so a free slot lies ahead.
    for (std::size_t slot = SlotOf(base);; slot = (slot + 1) & mask) {
        if (FSlots[slot].Entry == FreeSlot)
            return nullptr;
        if (FSlots[slot].Base == base)
            return &FEntries[FSlots[slot].Entry - 1].Bitmap;
    }
}

void TPendingChunks::Place(Integer base, Cardinal entry)
{
    const std::size_t mask = FSlots.size() - 1;
    std::size_t slot = SlotOf(base);
    while (FSlots[slot].Entry != FreeSlot)
        slot = (slot + 1) & mask;
    FSlots[slot] = { base, entry + 1 };
}

void TPendingChunks::Grow()
{
    // Each Grow after the first lowers the shift by one, doubling the slot count.
    FShift = FSlots.empty() ? 32 - InitialSlotBits : FShift - 1;
    FSlots.assign(std::size_t { 1 } << (32 - FShift), TSlot { 0, FreeSlot });
    for (std::size_t i = 0; i < FEntries.size(); ++i)
        Place(FEntries[i].Base, static_cast<Cardinal>(i));
}

TByteSetBitmap& TPendingChunks::Add(Integer base, const TByteSetBitmap& bitmap)
{
    // The first Add gives 2 > 0 and grows to 64 slots; the 33rd gives 66 > 64 and doubles to 128.
    if (2 * (FEntries.size() + 1) > FSlots.size())
        Grow();
    Place(base, static_cast<Cardinal>(FEntries.size()));
    // emplace_back may reallocate, so the returned reference lasts only until the next Add.
    return FEntries.emplace_back(TEntry { base, bitmap }).Bitmap;
}

std::vector<TPendingChunks::TEntry> TPendingChunks::TakeSorted()
{
    std::vector<TEntry> entries = std::move(FEntries);
    std::sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) { return a.Base < b.Base; });
    FEntries.clear();
    FSlots.clear();
    FShift = 32;
    return entries;
}
