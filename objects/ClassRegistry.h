#pragma once

#include "objects/StreamableObject.h"
#include "platform/rtl/Types.h"

#include <memory>
#include <vector>

// One registry entry: a streamable class under its registration code.
struct TStreamRec {
    LongWord Code { 0 };
    Integer ShortId { 0 };
    const TStreamableClass* ClassRef { nullptr };
};

// Registry entries sorted by code (unsigned), without duplicates. Look-ups by code go
// through a one-entry memo and a small cache of recently found entries, because
// reading a file asks for the same few codes again and again.
class TStreamRecordsColl {
public:
    // Capacity 100; WithCache gives the collection a cache of its own (which has none).
    explicit TStreamRecordsColl(bool withCache);
    ~TStreamRecordsColl();
    TStreamRecordsColl(const TStreamRecordsColl&) = delete;
    TStreamRecordsColl& operator=(const TStreamRecordsColl&) = delete;

    // The entry of Code: from the memo, the cache, or this registry (filling both).
    // Unknown: false, Entry nullptr, and the memo is cleared.
    bool FindCode(LongWord code, const TStreamRec*& entry);
    // The index of the first entry, in code order, whose ShortId is ShortId.
    bool FindShortId(Integer shortId, Integer& index) const;

    // Adds an owned entry in code order; an entry of an equal code is refused (false).
    bool Insert(std::unique_ptr<TStreamRec> entry);

    Integer GetCount() const { return static_cast<Integer>(FItems.size()); }
    const TStreamRec& At(Integer index) const { return *FItems[static_cast<std::size_t>(index)]; }

    // For tests of the look-up path: how many binary searches have run on this
    // collection and on its cache, and what the cache holds.
    Integer SearchCount() const { return FSearchCount; }
    const TStreamRecordsColl* Cache() const { return FCache.get(); }

    // The cache holds at most this many entries before it is emptied wholesale.
    static constexpr Integer CacheLimit = 20;

private:
    bool Search(LongWord code, Integer& index);
    void AddReference(const TStreamRec* entry);

    std::vector<const TStreamRec*> FItems;         // in code order
    std::vector<std::unique_ptr<TStreamRec>> FOwned; // the entries this collection owns
    Integer FMemoIndex { -1 };
    LongWord FMemoCode { static_cast<LongWord>(-2) };
    const TStreamRec* FMemoEntry { nullptr };
    std::unique_ptr<TStreamRecordsColl> FCache;
    Integer FSearchCount { 0 };
};

// The program-wide registry and the search key; nullptr until created.
extern TStreamRecordsColl* StreamRegistry;
extern TStreamRec* StreamSearchKey;

// Adds a class under its RegCode, creating the registry on first use. The same class
// twice is harmless; another class under a taken code raises EObjectStream -4 and the
// first stays.
void RegisterStreamable(const TStreamableClass& aClass);

// The registry entry of Code in the program-wide registry, or nullptr.
const TStreamRec* FindStreamRec(LongWord code);

// Creates StreamRegistry and StreamSearchKey when missing; the finalisation frees them.
void InitializeClassRegistryUnit();
void FinalizeClassRegistryUnit();
