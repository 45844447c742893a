// Binary search in a sorted collection of 1,000,000 items against std::lower_bound
// over a vector of the same items with the same compare.
#include "objects/SortedCollection.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr Integer ItemCount = 1000000;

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

class TKeyedCollection : public TCustomSortedCollection {
public:
    explicit TKeyedCollection(Integer limit) : TCustomSortedCollection(limit) { SetDuplicates(false); }
    Integer Compare(TSortKey key1, TSortKey key2) const override
    {
        return CompareKeyed(static_cast<const TKeyed*>(key1), static_cast<const TKeyed*>(key2));
    }
};

// Even keys 0, 2, ...; the probes are a shuffled mix of present (even) and absent (odd) keys.
struct TFixture {
    TFixture() : Collection(ItemCount)
    {
        for (Integer i = 0; i < ItemCount; ++i) {
            auto* item = new TKeyed(2 * i);
            Collection.Insert(item);
            Items.push_back(item);
        }
        std::mt19937 random(42);
        std::uniform_int_distribution<Integer> key(0, 2 * ItemCount);
        for (int i = 0; i < 4096; ++i)
            Probes.push_back(std::make_unique<TKeyed>(key(random)));
    }

    TKeyedCollection Collection;
    std::vector<TKeyed*> Items; // the same items, not owned
    std::vector<std::unique_ptr<TKeyed>> Probes;
};

TFixture& Fixture()
{
    static TFixture fixture;
    return fixture;
}

void BM_SortedCollectionSearch(benchmark::State& state)
{
    TFixture& f = Fixture();
    std::size_t next = 0;
    for (auto _ : state) {
        Integer index = 0;
        const bool found = f.Collection.Search(f.Probes[next++ & 4095].get(), index);
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(index);
    }
}
BENCHMARK(BM_SortedCollectionSearch);

void BM_VectorLowerBound(benchmark::State& state)
{
    TFixture& f = Fixture();
    std::size_t next = 0;
    for (auto _ : state) {
        const TKeyed* probe = f.Probes[next++ & 4095].get();
        const auto at = std::lower_bound(f.Items.begin(), f.Items.end(), probe,
            [](const TKeyed* a, const TKeyed* b) { return CompareKeyed(a, b) < 0; });
        const bool found = at != f.Items.end() && CompareKeyed(*at, probe) == 0;
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(at);
    }
}
BENCHMARK(BM_VectorLowerBound);

// The same, asking the collection's own (virtual) Compare: what the search costs
// beyond the compare it must call.
void BM_VectorLowerBoundCollectionCompare(benchmark::State& state)
{
    TFixture& f = Fixture();
    const TCustomSortedCollection& collection = f.Collection;
    std::size_t next = 0;
    for (auto _ : state) {
        const TKeyed* probe = f.Probes[next++ & 4095].get();
        const auto at = std::lower_bound(f.Items.begin(), f.Items.end(), probe,
            [&](const TKeyed* a, const TKeyed* b) { return collection.Compare(a, b) < 0; });
        const bool found = at != f.Items.end() && collection.Compare(*at, probe) == 0;
        benchmark::DoNotOptimize(found);
        benchmark::DoNotOptimize(at);
    }
}
BENCHMARK(BM_VectorLowerBoundCollectionCompare);

} // namespace

BENCHMARK_MAIN();
