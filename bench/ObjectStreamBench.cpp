// Writing and reading back N small objects (an integer, a double and a short text):
// through the object stream in a collection and as a plain sequence, as plain buffered
// stdio of the same bytes, and through the binary archives of cereal and
// Boost.Serialization.
//
// Every contestant starts from the same objects, one heap object per item with its text
// a String of the same nine characters, built before the timed loop. A timed round
// writes them to a file of the same folder (without fsync) and reads them straight back
// from the page cache into new heap objects; those are freed with the clock stopped.
#include "objects/ClassRegistry.h"
#include "objects/ObjectCollection.h"
#include "objects/ObjectStream.h"

#include <benchmark/benchmark.h>
#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/array_wrapper.hpp>
#include <boost/serialization/split_free.hpp>
#include <boost/serialization/unique_ptr.hpp>
#include <boost/serialization/vector.hpp>
#include <cereal/archives/binary.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>

#include <malloc.h>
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

} // namespace

// Boost.Serialization knows no UTF-16 string: the text goes as its length and its units.
namespace boost::serialization {

template <class Archive>
void save(Archive& archive, const TPlainItem& item, unsigned)
{
    const std::size_t length = item.Text.size();
    archive << item.Number << item.Value << length << make_array(item.Text.data(), length);
}

template <class Archive>
void load(Archive& archive, TPlainItem& item, unsigned)
{
    std::size_t length = 0;
    archive >> item.Number >> item.Value >> length;
    item.Text.resize(length);
    archive >> make_array(item.Text.data(), length);
}

} // namespace boost::serialization

BOOST_SERIALIZATION_SPLIT_FREE(TPlainItem)

namespace {

using TPlainItems = std::vector<std::unique_ptr<TPlainItem>>;

template <class TItem>
void FillItem(TItem& item, Integer i)
{
    item.Number = i;
    item.Value = i * 0.5;
    item.Text = ItemText;
}

TPlainItems MakePlainItems(Integer count)
{
    TPlainItems items;
    items.reserve(static_cast<std::size_t>(count));
    for (Integer i = 0; i < count; ++i) {
        items.push_back(std::make_unique<TPlainItem>());
        FillItem(*items.back(), i);
    }
    return items;
}

// The items a round read back, as each contestant holds them; none past the end.
const TPlainItem* ItemOf(const TPlainItems& items, std::size_t i) { return i < items.size() ? items[i].get() : nullptr; }
const TBenchItem* ItemOf(const std::vector<std::unique_ptr<TStreamableObject>>& items, std::size_t i)
{
    return i < items.size() ? dynamic_cast<const TBenchItem*>(items[i].get()) : nullptr;
}
const TBenchItem* ItemOf(const std::unique_ptr<TStreamableObject>& collection, std::size_t i)
{
    const auto* items = dynamic_cast<const TObjectCollection*>(collection.get());
    return items && i < static_cast<std::size_t>(items->GetCount())
        ? dynamic_cast<const TBenchItem*>(items->At(static_cast<Integer>(i)))
        : nullptr;
}

// What a round read back is checked against what was written and freed, outside the
// measured time.
template <class TObjects>
void CheckAndFreeUntimed(benchmark::State& state, TObjects& objects, Integer count)
{
    state.PauseTiming();
    bool same = !ItemOf(objects, static_cast<std::size_t>(count));
    for (Integer i = 0; same && i < count; ++i) {
        const auto* item = ItemOf(objects, static_cast<std::size_t>(i));
        same = item && item->Number == i && item->Value == i * 0.5 && item->Text == ItemText;
    }
    if (!same)
        state.SkipWithError("the items read back differ from those written");
    objects = TObjects();
    state.ResumeTiming();
}

// The objects a round reads back lie above those it writes, at the top of the heap:
// freeing them would hand their pages back to the system piece by piece and the next
// round would fault them in again. The heap keeps them for every contestant alike.
const int KeepFreedHeap = mallopt(M_TRIM_THRESHOLD, 1 << 30);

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
    TObjectCollection collection(count);
    for (Integer i = 0; i < count; ++i) {
        auto* item = new TBenchItem();
        FillItem(*item, i);
        collection.Insert(item);
    }
    std::unique_ptr<TStreamableObject> back;
    for (auto _ : state) {
        {
            TObjectStream writer(fileName, ObjectStreamCreateMode);
            writer.Put(&collection);
            writer.Flush();
        }
        {
            TObjectStream reader(fileName, fmOpenRead);
            back = reader.Get();
            benchmark::DoNotOptimize(back.get());
        }
        CheckAndFreeUntimed(state, back, count);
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
    std::vector<std::unique_ptr<TBenchItem>> items;
    items.reserve(static_cast<std::size_t>(count));
    for (Integer i = 0; i < count; ++i) {
        items.push_back(std::make_unique<TBenchItem>());
        FillItem(*items.back(), i);
    }
    std::vector<std::unique_ptr<TStreamableObject>> back;
    for (auto _ : state) {
        {
            TObjectStream writer(fileName, ObjectStreamCreateMode);
            for (const auto& item : items)
                writer.Put(item.get());
            writer.Flush();
        }
        {
            TObjectStream reader(fileName, fmOpenRead);
            back.reserve(static_cast<std::size_t>(count));
            for (Integer i = 0; i < count; ++i)
                back.push_back(reader.Get());
            benchmark::DoNotOptimize(back.data());
        }
        CheckAndFreeUntimed(state, back, count);
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * count);
}

// The object stream's bytes of one item: class code, number, value, text length, text.
constexpr std::size_t PlainHeadSize = sizeof(LongWord) + sizeof(Integer) + sizeof(Double) + sizeof(Word);

void PlainBufferedStdio(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    const std::string file = ScratchFile("stdio");
    const TPlainItems items = MakePlainItems(count);
    TPlainItems back;
    std::string record;
    for (auto _ : state) {
        FILE* out = std::fopen(file.c_str(), "wb");
        for (const auto& item : items) {
            const LongWord code = 7001;
            const Word length = static_cast<Word>(item->Text.size());
            record.resize(PlainHeadSize + length);
            char* at = record.data();
            std::memcpy(at, &code, sizeof code);
            std::memcpy(at += sizeof code, &item->Number, sizeof item->Number);
            std::memcpy(at += sizeof item->Number, &item->Value, sizeof item->Value);
            std::memcpy(at += sizeof item->Value, &length, sizeof length);
            // The text is ASCII: its stored bytes are its characters narrowed.
            std::copy(item->Text.begin(), item->Text.end(), at + sizeof length);
            std::fwrite(record.data(), 1, record.size(), out);
        }
        std::fclose(out);

        FILE* in = std::fopen(file.c_str(), "rb");
        back.reserve(static_cast<std::size_t>(count));
        char head[PlainHeadSize];
        for (Integer i = 0; i < count; ++i) {
            auto item = std::make_unique<TPlainItem>();
            std::fread(head, 1, sizeof head, in);
            Word length = 0;
            std::memcpy(&item->Number, head + sizeof(LongWord), sizeof item->Number);
            std::memcpy(&item->Value, head + sizeof(LongWord) + sizeof(Integer), sizeof item->Value);
            std::memcpy(&length, head + PlainHeadSize - sizeof length, sizeof length);
            record.resize(length);
            std::fread(record.data(), 1, length, in);
            item->Text.assign(record.begin(), record.end());
            back.push_back(std::move(item));
        }
        std::fclose(in);
        benchmark::DoNotOptimize(back.data());
        CheckAndFreeUntimed(state, back, count);
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * count);
}

void CerealBinary(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    const std::string file = ScratchFile("cereal");
    const TPlainItems items = MakePlainItems(count);
    TPlainItems back;
    for (auto _ : state) {
        {
            std::ofstream out(file, std::ios::binary);
            cereal::BinaryOutputArchive archive(out);
            archive(items);
        }
        {
            std::ifstream in(file, std::ios::binary);
            cereal::BinaryInputArchive archive(in);
            archive(back);
            benchmark::DoNotOptimize(back.data());
        }
        CheckAndFreeUntimed(state, back, count);
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * count);
}

void BoostBinary(benchmark::State& state)
{
    const auto count = static_cast<Integer>(state.range(0));
    const std::string file = ScratchFile("boost");
    const TPlainItems items = MakePlainItems(count);
    TPlainItems back;
    for (auto _ : state) {
        {
            std::ofstream out(file, std::ios::binary);
            boost::archive::binary_oarchive archive(out);
            archive << items;
        }
        {
            std::ifstream in(file, std::ios::binary);
            boost::archive::binary_iarchive archive(in);
            archive >> back;
            benchmark::DoNotOptimize(back.data());
        }
        CheckAndFreeUntimed(state, back, count);
    }
    std::filesystem::remove(file);
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(ObjectStreamCollection)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(ObjectStreamSequence)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainBufferedStdio)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(CerealBinary)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BoostBinary)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
