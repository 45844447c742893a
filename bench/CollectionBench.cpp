// Reading back a collection of 100,000 small objects (one integer each) from a file
// in the page cache, without a progress handler, against reading the same objects
// as a plain sequence: what the collection adds per item (insertion and progress).
#include "objects/ClassRegistry.h"
#include "objects/ObjectCollection.h"
#include "objects/ObjectStream.h"
#include "objects/SortedCollection.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr Integer ItemCount = 100000;

class TSmallItem : public TStreamableObject {
    KELVO_STREAMABLE(TSmallItem, TStreamableObject)
public:
    static Integer RegCode() { return 7101; }
    void Load(TObjectStream& reader) override { reader.ReadInteger(Number); }
    void Store(TObjectStream& writer) override { writer.WriteInteger(Number); }
    Integer Number { 0 };
};
KELVO_DEFINE_STREAMABLE(TSmallItem, TStreamableObject)

String ScratchFile(const char* name)
{
    const std::string file = (std::filesystem::temp_directory_path() /
        (std::string("kelvo-bench-") + name + "-" + std::to_string(getpid()))).string();
    return String(file.begin(), file.end());
}

// The file of one collection of ItemCount items, written once; removed at exit.
class TStoredCollection {
public:
    TStoredCollection(const char* name, std::unique_ptr<TObjectCollection> collection) : FileName(ScratchFile(name))
    {
        InitializeClassRegistryUnit();
        RegisterCollectionClasses();
        RegisterStreamable(TSmallItem::StreamableClass());
        for (Integer i = 0; i < ItemCount; ++i) {
            auto* item = new TSmallItem();
            item->Number = i;
            collection->Insert(item);
        }
        TObjectStream writer(FileName, ObjectStreamCreateMode);
        writer.Put(collection.get());
        writer.Flush();
    }
    ~TStoredCollection() { std::filesystem::remove(std::filesystem::path(FileName)); }

    const String FileName;
};

const TStoredCollection& PlainFile()
{
    static const TStoredCollection file("collection", std::make_unique<TObjectCollection>(ItemCount));
    return file;
}

// Loaded with Compare answering -1 (no event: the stream carries none).
const TStoredCollection& SortedFile()
{
    static const TStoredCollection file("sorted", std::make_unique<TCompareEventSortedCollection>(ItemCount));
    return file;
}

void ReadCollection(benchmark::State& state, const TStoredCollection& file)
{
    for (auto _ : state) {
        TObjectStream reader(file.FileName, fmOpenRead);
        auto back = reader.Get();
        benchmark::DoNotOptimize(back.get());
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}

void BM_ReadCollection(benchmark::State& state)
{
    ReadCollection(state, PlainFile());
}
BENCHMARK(BM_ReadCollection)->Unit(benchmark::kMillisecond);

void BM_ReadSortedCollection(benchmark::State& state)
{
    ReadCollection(state, SortedFile());
}
BENCHMARK(BM_ReadSortedCollection)->Unit(benchmark::kMillisecond);

// The same items and bytes read one by one into a vector: the collection's header
// is skipped, the rest is the items' object forms.
void BM_ReadSameItemsAsSequence(benchmark::State& state)
{
    const TStoredCollection& file = PlainFile();
    for (auto _ : state) {
        TObjectStream reader(file.FileName, fmOpenRead);
        reader.SetPosition(4 + 3 * 4);
        std::vector<std::unique_ptr<TStreamableObject>> back;
        back.reserve(ItemCount);
        for (Integer i = 0; i < ItemCount; ++i)
            back.push_back(reader.Get());
        benchmark::DoNotOptimize(back.data());
    }
    state.SetItemsProcessed(state.iterations() * ItemCount);
}
BENCHMARK(BM_ReadSameItemsAsSequence)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
