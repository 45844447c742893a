#pragma once

// The console report of a growth bench, followed by one line an operation: its time
// per item at each size it ran, smallest size first, and the time at the largest
// size over the time at the smallest. An operation whose time per item grows with
// the size shows a ratio well above 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class TGrowthReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto perItem = run.counters.find("per_item");
            if (run.error_occurred || perItem == run.counters.end()) continue;
            auto& sizes = FOperations[run.run_name.function_name];
            sizes.emplace_back(run.run_name.args, static_cast<double>(perItem->second));
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-44s %14s %14s %14s %8s\n", "operation", "per item", "", "", "growth");
        for (const auto& [name, sizes] : FOperations) {
            std::printf("%-44s", name.c_str());
            for (const auto& [size, seconds] : sizes) std::printf(" %7s %6.2fus", size.c_str(), seconds * 1e6);
            for (std::size_t i = sizes.size(); i < 3; ++i) std::printf(" %14s", "");
            const double growth = sizes.back().second / sizes.front().second;
            std::printf(" %7.1fx%s\n", growth, growth > 3 ? "  <-- grows" : "");
        }
    }

private:
    std::map<std::string, std::vector<std::pair<std::string, double>>> FOperations;
};

// Times per item: Count items were handled in each iteration.
inline void SetPerItem(benchmark::State& state, double count)
{
    state.counters["per_item"] =
        benchmark::Counter(count, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

#define KELVO_GROWTH_BENCH_MAIN()                                                                                      \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        benchmark::Initialize(&argc, argv);                                                                            \
        TGrowthReporter reporter;                                                                                      \
        benchmark::RunSpecifiedBenchmarks(&reporter);                                                                  \
        benchmark::Shutdown();                                                                                         \
        return 0;                                                                                                      \
    }
