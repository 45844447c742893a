// Writing and reading back N small objects (an integer, a double and a short text):
// through the object stream in a collection, as plain buffered stdio of the same bytes,
// and through cereal's binary archive.
//
// Every contestant builds the same objects on both sides: one heap object per item,
// its text a String of the same nine characters, written to a file of the same folder
// without fsync and read straight back from the page cache.
#include "objects/ClassRegistry.h"
#include "objects/ObjectCollection.h"
#include "objects/ObjectStream.h"

#include <benchmark/benchmark.h>
#include <cereal/archives/binary.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

class TBenchItem : public TStreamableObject {
    KELVO_STREAMABLE(TBenchItem, TStreamableObject)
public:
    static Integer RegCode() { return 7001; }
    void Load(TObjectStream& reader) override
    {
        reader.ReadInteger(Number);
        reader.ReadDouble(Value);
        reader.ReadString(Text);
    }
    void Store(TObjectStream& writer) override
    {
        writer.WriteInteger(Number);
        writer.WriteDouble(Value);
        writer.WriteString(Text);
    }
    Integer Number { 0 };
    Double Value { 0 };
    String Text;
};
KELVO_DEFINE_STREAMABLE(TBenchItem, TStreamableObject)

const String ItemText = u"item text";

struct TPlainItem {
    Integer Number { 0 };
    Double Value { 0 };
    String Text;
    template <class Archive>
    void serialize(Archive& archive)
    {
        archive(Number, Value, Text);
    }
};

std::string ScratchFile(const char* name)
{
    return (std::filesystem::temp_directory_path() / (std::string("kelvo-bench-") + name + "-" + std::to_string(getpid())))
        .string();
}

void SetUpRegistry()
{
    InitializeClassRegistryUnit();
    RegisterStreamable(TObjectCollection::StreamableClass());
    RegisterStreamable(TBenchItem::StreamableClass());
}

void ObjectStreamCollection(benchmark::State& state)
{
    SetUpRegistry();
    const auto count = static_cast<Integer>(state.range(0));
    const std::string file = ScratchFile("objstream");
    const String fileName(file.begin(), file.end());
    for (auto _ : state) {
        {
            TObjectCollection collection(count);
            for (Integer i = 0; i < count; ++i) {
                auto* item = new TBenchItem();
                item->Number = i;
                item->Value = i * 0.5;
                item->Text = ItemText;
                collection.Insert(item);
            }
            TObjectStream writer(fileName, ObjectStreamCreateMode);
            writer.Put(&collection);
            writer.Flush();
        }
        TObjectStream reader(fileName, fmOpenRead);
        auto back = reader.Get();
        benchmark::DoNotOptimize(back.get());
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * count);
}

// The same objects as a plain sequence, without the collection around them.
void ObjectStreamSequence(benchmark::State& state)
{
    SetUpRegistry();
    const auto count = static_cast<Integer>(state.range(0));
    const std::string file = ScratchFile("objseq");
    const String fileName(file.begin(), file.end());
    for (auto _ : state) {
        {
            std::vector<std::unique_ptr<TBenchItem>> items;
            items.reserve(static_cast<std::size_t>(count));
            for (Integer i = 0; i < count; ++i) {
                auto item = std::make_unique<TBenchItem>();
                item->Number = i;
                item->Value = i * 0.5;
                item->Text = ItemText;
                items.push_back(std::move(item));
            }
            TObjectStream writer(fileName, ObjectStreamCreateMode);
            for (const auto& item : items)
                writer.Put(item.get());
            writer.Flush();
        }
        TObjectStream reader(fileName, fmOpenRead);
        std::vector<std::unique_ptr<TStreamableObject>> back;
        back.reserve(static_cast<std::size_t>(count));
        for (Integer i = 0; i < count; ++i)
            back.push_back(reader.Get());
        benchmark::DoNotOptimize(back.data());
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * count);
}

void PlainBufferedStdio(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    const std::string file = ScratchFile("stdio");
    for (auto _ : state) {
        {
            std::vector<std::unique_ptr<TPlainItem>> items;
            items.reserve(static_cast<std::size_t>(count));
            for (Integer i = 0; i < count; ++i)
                items.push_back(std::make_unique<TPlainItem>(TPlainItem { i, i * 0.5, ItemText }));
            FILE* out = std::fopen(file.c_str(), "wb");
            std::string bytes;
            for (const auto& item : items) {
                const LongWord code = 7001;
                const Word length = static_cast<Word>(item->Text.size());
                // The text is ASCII: its stored bytes are its characters narrowed.
                bytes.assign(item->Text.begin(), item->Text.end());
                std::fwrite(&code, sizeof code, 1, out);
                std::fwrite(&item->Number, sizeof item->Number, 1, out);
                std::fwrite(&item->Value, sizeof item->Value, 1, out);
                std::fwrite(&length, sizeof length, 1, out);
                std::fwrite(bytes.data(), 1, length, out);
            }
            std::fclose(out);
        }
        FILE* in = std::fopen(file.c_str(), "rb");
        std::vector<std::unique_ptr<TPlainItem>> back;
        back.reserve(static_cast<std::size_t>(count));
        std::string bytes;
        for (Integer i = 0; i < count; ++i) {
            auto item = std::make_unique<TPlainItem>();
            LongWord code = 0;
            Word length = 0;
            std::fread(&code, sizeof code, 1, in);
            std::fread(&item->Number, sizeof item->Number, 1, in);
            std::fread(&item->Value, sizeof item->Value, 1, in);
            std::fread(&length, sizeof length, 1, in);
            bytes.resize(length);
            std::fread(bytes.data(), 1, length, in);
            item->Text.assign(bytes.begin(), bytes.end());
            back.push_back(std::move(item));
        }
        std::fclose(in);
        benchmark::DoNotOptimize(back.data());
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * count);
}

void CerealBinary(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    const std::string file = ScratchFile("cereal");
    for (auto _ : state) {
        {
            std::vector<std::unique_ptr<TPlainItem>> items;
            items.reserve(static_cast<std::size_t>(count));
            for (Integer i = 0; i < count; ++i)
                items.push_back(std::make_unique<TPlainItem>(TPlainItem { i, i * 0.5, ItemText }));
            std::ofstream out(file, std::ios::binary);
            cereal::BinaryOutputArchive archive(out);
            archive(items);
        }
        std::vector<std::unique_ptr<TPlainItem>> back;
        std::ifstream in(file, std::ios::binary);
        cereal::BinaryInputArchive archive(in);
        archive(back);
        benchmark::DoNotOptimize(back.data());
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(ObjectStreamCollection)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ObjectStreamSequence)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainBufferedStdio)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(CerealBinary)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
