// Binary search in a sorted collection of 1,000,000 items against std::lower_bound
// over a vector of the same item pointers with the same compare. The headline is
// BM_SortedCollectionSearch, an ordinary descendant that overrides only Compare,
// beside BM_VectorLowerBound. Every iteration looks up the same shuffled probes in
// the same order on both sides; "per_lookup" is the time of one look-up.
// BM_FillAndSort fills an unsorted collection and switches it to sorted order at
// three sizes ten times apart; "items_per_second" shows whether the switch grows
// faster than n log n.
#include "objects/SortedCollection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr Integer ItemCount = 1000000;
constexpr int ProbeCount = 4096;

class TKeyed : public TStreamableObject {
    KELVO_STREAMABLE(TKeyed, TStreamableObject)
    explicit TKeyed(Integer key = 0) : Key(key) {}
    Integer Key;
};
KELVO_DEFINE_STREAMABLE(TKeyed, TStreamableObject)

// The one compare both sides use.
Integer CompareKeyed(const TKeyed* a, const TKeyed* b)
{
    return a->Key < b->Key ? -1 : (a->Key > b->Key ? 1 : 0);
}

// An ordinary descendant: it overrides Compare and nothing else.
class TKeyedCollection : public TCustomSortedCollection {
public:
    explicit TKeyedCollection(Integer limit) : TCustomSortedCollection(limit) { SetDuplicates(false); }
    Integer Compare(TSortKey key1, TSortKey key2) const override
    {
        return CompareKeyed(static_cast<const TKeyed*>(key1), static_cast<const TKeyed*>(key2));
    }
};

// The same compare inlined in the search loop, as a class with a fixed compare may do.
class TFixedCompareCollection final : public TKeyedCollection {
public:
    using TKeyedCollection::TKeyedCollection;

protected:
    bool SearchSorted(TSortKey key, Integer& index) const override
    {
        return SearchSortedBy(key, index, [](const TStreamableObject* item, TSortKey itemKey) {
            return CompareKeyed(static_cast<const TKeyed*>(item), static_cast<const TKeyed*>(itemKey));
        });
    }
};

class TKeyedComparer : public ICompareKeys {
public:
    Integer CompareKeys(TSortKey key1, TSortKey key2) override
    {
        return CompareKeyed(static_cast<const TKeyed*>(key1), static_cast<const TKeyed*>(key2));
    }
};

// Even keys 0, 2, ...; the probes are a shuffled mix of present (even) and absent (odd)
// keys. Both collections and the vector hold the same item pointers.
struct TFixture {
    TFixture() : Collection(ItemCount), FixedCompareCollection(ItemCount), ObjectCollection(ItemCount)
    {
        ObjectCollection.CompareObject = &Comparer;
        ObjectCollection.SetDuplicates(false);
        for (Integer i = 0; i < ItemCount; ++i) {
            auto* item = new TKeyed(2 * i);
            Collection.Insert(item);
            Items.push_back(item);
        }
        std::mt19937 random(42);
        std::uniform_int_distribution<Integer> key(0, 2 * ItemCount);
        for (int i = 0; i < ProbeCount; ++i)
            Probes.push_back(std::make_unique<TKeyed>(key(random)));
        for (TKeyed* item : Items) {
            FixedCompareCollection.Insert(item);
            ObjectCollection.Insert(item);
        }
    }
    ~TFixture() // their items belong to Collection
    {
        FixedCompareCollection.RemoveAll();
        ObjectCollection.RemoveAll();
    }

    TKeyedCollection Collection;
    TFixedCompareCollection FixedCompareCollection;
    TKeyedComparer Comparer;
    TCompareObjectSortedCollection ObjectCollection;
    std::vector<TKeyed*> Items; // the same items, not owned
    std::vector<std::unique_ptr<TKeyed>> Probes;
};

TFixture& Fixture()
{
    static TFixture fixture;
    return fixture;
}

// Runs Lookup over every probe once an iteration.
template <typename TLookup>
void RunProbes(benchmark::State& state, TLookup lookup)
{
    const TFixture& f = Fixture();
    for (auto _ : state)
        for (const auto& probe : f.Probes)
            lookup(probe.get());
    state.counters["per_lookup"] = benchmark::Counter(ProbeCount,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void SearchCollection(const TCustomSortedCollection& collection, const TKeyed* probe)
{
    Integer index = 0;
    const bool found = collection.Search(probe, index);
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(index);
}

template <typename TCompare>
void LowerBound(const std::vector<TKeyed*>& items, const TKeyed* probe, TCompare compare)
{
    const auto at = std::lower_bound(items.begin(), items.end(), probe,
        [&](const TKeyed* a, const TKeyed* b) { return compare(a, b) < 0; });
    const bool found = at != items.end() && compare(*at, probe) == 0;
    benchmark::DoNotOptimize(found);
    benchmark::DoNotOptimize(at);
}

void BM_SortedCollectionSearch(benchmark::State& state)
{
    RunProbes(state, [&](const TKeyed* probe) { SearchCollection(Fixture().Collection, probe); });
}
BENCHMARK(BM_SortedCollectionSearch);

void BM_VectorLowerBound(benchmark::State& state)
{
    const std::vector<TKeyed*>& items = Fixture().Items;
    // A lambda, so that the compare is inlined as in a hand-written search.
    RunProbes(state, [&](const TKeyed* probe) {
        LowerBound(items, probe, [](const TKeyed* a, const TKeyed* b) { return CompareKeyed(a, b); });
    });
}
BENCHMARK(BM_VectorLowerBound);

// A descendant whose search inlines its compare.
void BM_SortedCollectionSearchFixedCompare(benchmark::State& state)
{
    RunProbes(state, [&](const TKeyed* probe) { SearchCollection(Fixture().FixedCompareCollection, probe); });
}
BENCHMARK(BM_SortedCollectionSearchFixedCompare);

// The same, asking the collection's own (virtual) Compare: what the search costs
// beyond the compare it must call.
void BM_VectorLowerBoundCollectionCompare(benchmark::State& state)
{
    const TCustomSortedCollection& collection = Fixture().Collection;
    const std::vector<TKeyed*>& items = Fixture().Items;
    RunProbes(state, [&](const TKeyed* probe) {
        LowerBound(items, probe, [&](const TKeyed* a, const TKeyed* b) { return collection.Compare(a, b); });
    });
}
BENCHMARK(BM_VectorLowerBoundCollectionCompare);

// A collection ordered by a compare object, against lower_bound asking that object.
void BM_CompareObjectCollectionSearch(benchmark::State& state)
{
    RunProbes(state, [&](const TKeyed* probe) { SearchCollection(Fixture().ObjectCollection, probe); });
}
BENCHMARK(BM_CompareObjectCollectionSearch);

void BM_VectorLowerBoundCompareObject(benchmark::State& state)
{
    ICompareKeys& comparer = Fixture().Comparer;
    const std::vector<TKeyed*>& items = Fixture().Items;
    RunProbes(state, [&](const TKeyed* probe) {
        LowerBound(items, probe, [&](const TKeyed* a, const TKeyed* b) { return comparer.CompareKeys(a, b); });
    });
}
BENCHMARK(BM_VectorLowerBoundCompareObject);

// Fills an unsorted collection with shuffled keys (every key twice) and sorts it.
void BM_FillAndSort(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    std::vector<Integer> keys(static_cast<std::size_t>(count));
    for (Integer i = 0; i < count; ++i)
        keys[static_cast<std::size_t>(i)] = i / 2;
    std::ranges::shuffle(keys, std::mt19937(7));
    for (auto _ : state) {
        TKeyedCollection collection(count);
        collection.SetDuplicates(true);
        collection.SetSorted(false);
        for (const Integer key : keys)
            collection.Insert(new TKeyed(key));
        collection.SetSorted(true);
        benchmark::DoNotOptimize(collection.At(0));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FillAndSort)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
