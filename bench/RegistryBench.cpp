// Registry value reads and writes on a hive of 10,000 values (100 keys of 100 DWORDs), in a
// folder of the bench's own. "writer:1" runs a second process beside the measured one that
// rewrites a value of another key of the same hive in a loop; "writer:0" runs alone.
// Times are wall clock: waiting for the other process's lock is what is measured.
#include "platform/os/Registry.h"
#include "platform/os/RegistryHive.h"
#include "platform/rtl/Utf.h"

#include <benchmark/benchmark.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int KeyCount = 100;
constexpr int ValuesPerKey = 100;

String KeyName(int key) { return u"Software\\Bench\\Key" + Str(std::to_string(key)); }
String ValueName(int value) { return u"Value" + Str(std::to_string(value)); }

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

    std::uintmax_t FileSize() const { return std::filesystem::file_size(FFolder / "HKEY_CURRENT_USER.reg"); }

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
    int value = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(registry.ReadInteger(ValueName(value)));
        value = (value + 7) % ValuesPerKey;
    }
    state.counters["hive_bytes"] = double(BenchHive().FileSize());
}
BENCHMARK(BM_ReadValue)->ArgName("writer")->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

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

} // namespace

BENCHMARK_MAIN();
