// The tolerant conversion of plain numbers against std::from_chars on the same texts.
#include "tools/formula/CalcExpress.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/numbers/NumberText.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <string>
#include <vector>

namespace {

// What users type into numeric edits; from_chars gets each with "." as separator.
const std::vector<std::string> kPlainNumbers = { "12", "-3.5", "1,25", "6.02E23", "0.001", "250000", "-17", "3,14159" };

// The constructor creates the check result and then the formula evaluator, and the destructor
// frees them in reverse order; the objects live only for one benchmark's run.
struct TProgramObjects {
    TProgramObjects()
    {
        CreateCheckResult();
        CreateCalcExpress();
        // Only the constructor sets this global flag, so it stays false after the objects are
        // freed.
        MessagesEnabled = false;
    }
    ~TProgramObjects()
    {
        FreeCalcExpress();
        FreeCheckResult();
    }
};

// Each char becomes one UTF-16 unit; this is exact only because every text is ASCII.
std::vector<String> WideTexts()
{
    std::vector<String> texts;
    for (const std::string& text : kPlainNumbers)
        texts.emplace_back(text.begin(), text.end());
    return texts;
}

// std::from_chars reads only '.' as the decimal point, so "1,25" becomes "1.25" and both sides
// parse the same numbers.
std::vector<std::string> DottedTexts()
{
    std::vector<std::string> texts = kPlainNumbers;
    for (std::string& text : texts)
        for (char& c : text)
            if (c == ',')
                c = '.';
    return texts;
}

void BM_NumTextToFloat(benchmark::State& state)
{
    const TProgramObjects objects;
    // The texts are widened once, outside the timed loop.
    const std::vector<String> texts = WideTexts();
    for (auto _ : state) {
        for (const String& text : texts) {
            Double value = 0;
            // Both the result and the value go through DoNotOptimize, so the call cannot be
            // dropped as unused.
            benchmark::DoNotOptimize(NumTextToFloat(text, value));
            benchmark::DoNotOptimize(value);
        }
    }
    // Each iteration converts all eight texts, so the item rate is iterations times eight.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

void BM_FromChars(benchmark::State& state)
{
    const std::vector<std::string> texts = DottedTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            double value = 0;
            // The returned error code is not checked, so the time covers parsing only.
            benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
            benchmark::DoNotOptimize(value);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

// A text with an operator takes the formula evaluator: for comparison only.
void BM_NumTextToFloatExpression(benchmark::State& state)
{
    const TProgramObjects objects;
    const String text = u"=2,5*3+1";
    for (auto _ : state) {
        Double value = 0;
        benchmark::DoNotOptimize(NumTextToFloat(text, value));
        benchmark::DoNotOptimize(value);
    }
}

} // namespace

BENCHMARK(BM_NumTextToFloat);
BENCHMARK(BM_FromChars);
BENCHMARK(BM_NumTextToFloatExpression);

BENCHMARK_MAIN();
