// Registry value reads and writes on a hive of 10,000 values (100 keys of 100 DWORDs), in a
// folder of the bench's own. "writer:1" runs a second process beside the measured one that
// rewrites a value of another key of the same hive in a loop; "writer:0" runs alone.
// Times are wall clock: waiting for the other process's lock is what is measured.
// Beside the read of an unchanged hive: the same value from a std::map in memory (the
// floor), the stat of the hive file alone, and a read that opens and parses the hive file
// every time (what the read saves).
// "parses_per_read" shows that a read of an unchanged hive parses nothing; the system calls
// of such a read are counted by bench/registry-read-syscalls.sh, which runs this program
// with --reads-only under strace.
#include "platform/os/Registry.h"
#include "platform/os/RegistryFile.h"
#include "platform/os/RegistryHive.h"
#include "platform/os/RegistryStorage.h"
#include "platform/rtl/Utf.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int KeyCount = 100;
constexpr int ValuesPerKey = 100;

String KeyName(int key) { return u"Software\\Bench\\Key" + Str(std::to_string(key)); }
String ValueName(int value) { return u"Value" + Str(std::to_string(value)); }

// The names the reads ask for, made once, so that no read pays for making its name.
const std::vector<String>& ValueNames()
{
    static const std::vector<String> names = [] {
        std::vector<String> all;
        for (int value = 0; value < ValuesPerKey; ++value) all.push_back(ValueName(value));
        return all;
    }();
    return names;
}

// The next value a read asks for: a stride through the key, the same in every read bench.
int NextValue(int value) { return (value + 7) % ValuesPerKey; }

// A fresh folder with the hive of 10,000 values, removed when the bench ends.
class TBenchHive {
public:
    TBenchHive()
    {
        FFolder = std::filesystem::temp_directory_path() / ("kelvo-registry-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(FFolder);
        SetRegistryFolder(FFolder.string());
        FindRegistryHive(u"HKEY_CURRENT_USER")->Write([](TRegistryKeyNode& root) {
            for (int key = 0; key < KeyCount; ++key) {
                TRegistryKeyNode& node = CreateRegistryKey(root, { u"Software", u"Bench", u"Key" + Str(std::to_string(key)) });
                for (int value = 0; value < ValuesPerKey; ++value)
                    node.SetValue(TRegistryValue { ValueName(value), REG_DWORD, DwordToRegistryData(Cardinal(value)), {} });
            }
            return true;
        });
    }
    ~TBenchHive()
    {
        ResetRegistryFolder();
        std::filesystem::remove_all(FFolder);
    }

    std::string FileName() const { return (FFolder / "HKEY_CURRENT_USER.reg").string(); }
    std::uintmax_t FileSize() const { return std::filesystem::file_size(FileName()); }

private:
    std::filesystem::path FFolder;
};

TBenchHive& BenchHive()
{
    static TBenchHive hive;
    return hive;
}

// A child process that writes to the hive until it is stopped; none when Active is false.
class TBusyWriter {
public:
    explicit TBusyWriter(bool active)
    {
        if (!active) return;
        FChild = ::fork();
        if (FChild != 0) return;
        TRegistry registry;
        registry.OpenKey(u"\\Software\\Writer", true);
        for (Integer count = 0;; ++count) {
            try {
                registry.WriteInteger(u"Count", count);
            } catch (...) {
            }
        }
    }
    ~TBusyWriter()
    {
        if (FChild <= 0) return;
        ::kill(FChild, SIGKILL);
        ::waitpid(FChild, nullptr, 0);
    }

private:
    pid_t FChild { -1 };
};

void BM_ReadValue(benchmark::State& state)
{
    BenchHive();
    TRegistry registry;
    registry.OpenKey(KeyName(42), false);
    const TBusyWriter writer(state.range(0) != 0);
    const TRegistryHive& hive = *FindRegistryHive(u"HKEY_CURRENT_USER");
    const std::size_t parsesBefore = hive.ParseCount();
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.ReadInteger(ValueNames()[std::size_t(value)]));
        value = NextValue(value);
    }
    state.counters["hive_bytes"] = double(BenchHive().FileSize());
    state.counters["parses_per_read"] = double(hive.ParseCount() - parsesBefore) / double(state.iterations());
}
BENCHMARK(BM_ReadValue)->ArgName("writer")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The floor: the same values from a map in memory, no file looked at.
void BM_ReadValueFromMap(benchmark::State& state)
{
    std::map<String, Integer> values;
    for (int value = 0; value < ValuesPerKey; ++value) values[ValueName(value)] = value;
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(values.find(ValueNames()[std::size_t(value)])->second);
        value = NextValue(value);
    }
}
BENCHMARK(BM_ReadValueFromMap)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The one system call a read of an unchanged hive makes, alone: what is left of the read
// beyond it is the lookup in memory.
void BM_StatHiveFile(benchmark::State& state)
{
    const std::string fileName = BenchHive().FileName();
    for (auto _ : state) benchmark::DoNotOptimize(RegistryFileStampOf(fileName));
}
BENCHMARK(BM_StatHiveFile)->UseRealTime()->Unit(benchmark::kMicrosecond);

// What a read would cost if it opened and parsed the hive every time.
void BM_ReadValueReparsed(benchmark::State& state)
{
    const std::string fileName = BenchHive().FileName();
    const TRegistryKeyPath key { u"Software", u"Bench", u"Key42" };
    int value = 0;
    for (auto _ : state) {
        const TRegistryFileSnapshot snapshot = ReadRegistryFile(fileName);
        const TRegistryFileContents contents = ParseRegistryFile(*snapshot.Bytes, u"HKEY_CURRENT_USER");
        const TRegistryValue* found = FindRegistryKey(*contents.Root, key)->FindValue(ValueNames()[std::size_t(value)]);
        benchmark::DoNotOptimize(found->Data.data());
        value = NextValue(value);
    }
}
BENCHMARK(BM_ReadValueReparsed)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_WriteValue(benchmark::State& state)
{
    BenchHive();
    TRegistry registry;
    registry.OpenKey(KeyName(17), false);
    const TBusyWriter writer(state.range(0) != 0);
    Integer count = 0;
    for (auto _ : state) {
        // A new number each time, so that every write replaces the file.
        registry.WriteInteger(ValueName(int(count % ValuesPerKey)), 1000 + count);
        ++count;
    }
}
BENCHMARK(BM_WriteValue)->ArgName("writer")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Count reads of an unchanged hive and nothing else, for a system-call count: after the
// hive is made and read once.
int ReadOnly(int count)
{
    BenchHive();
    TRegistry registry;
    registry.OpenKey(KeyName(42), false);
    Integer sum = registry.ReadInteger(ValueNames()[0]);
    // Lines strace shows, so that the script counts only what lies between them.
    benchmark::DoNotOptimize(::write(STDOUT_FILENO, "reads\n", 6));
    for (int i = 0, value = 0; i < count; ++i, value = NextValue(value))
        sum += registry.ReadInteger(ValueNames()[std::size_t(value)]);
    benchmark::DoNotOptimize(::write(STDOUT_FILENO, "done\n", 5));
    return sum >= 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--reads-only") return ReadOnly(std::atoi(argv[2]));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
