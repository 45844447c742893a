// The text utilities over texts of 8,000, 80,000 and 800,000 characters. Each
// reports "per_char", the time per character of the text; it should stay the
// same from the smallest size to the largest (a hundred times the text).
// Hot-key marks and link marks are dense, so that a removal that moves the rest
// of the text for every mark shows as growth. Results of 1.6 MB are fresh pages
// of the allocator at every call, whose faults add to the largest size's figure;
//   GLIBC_TUNABLES=glibc.malloc.mmap_threshold=268435456:glibc.malloc.trim_threshold=268435456
// keeps them, so that only the work is timed.
#include "tools/markup/Markup.h"
#include "tools/text/Templates.h"
#include "tools/text/TextUtils.h"

#include <benchmark/benchmark.h>

namespace {

// Unit repeated to Length characters (a unit may run over the end).
String Repeated(StringView unit, std::size_t length)
{
    String text;
    text.reserve(length + unit.size());
    while (text.size() < length) text += unit;
    return text;
}

void SetLengths(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(8000)->Arg(80000)->Arg(800000)->Unit(benchmark::kMicrosecond);
}

void CountPerChar(benchmark::State& state, std::size_t length)
{
    state.counters["per_char"] = benchmark::Counter(static_cast<double>(length),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Runs Operation on a copy of Text every iteration; the copy is not timed.
template <typename TOperation>
void RunOnCopies(benchmark::State& state, const String& text, TOperation operation)
{
    for (auto _ : state) {
        state.PauseTiming();
        String copy = text;
        state.ResumeTiming();
        operation(copy);
        benchmark::DoNotOptimize(copy);
    }
    CountPerChar(state, text.size());
}

void BM_StripHotkeyMarks(benchmark::State& state)
{
    RunOnCopies(state, Repeated(u"&Plik &&x ", std::size_t(state.range(0))),
                [](String& text) { StripHotkeyMarks(text); });
}
BENCHMARK(BM_StripHotkeyMarks)->Apply(SetLengths);

void BM_RemoveAmpersands(benchmark::State& state)
{
    RunOnCopies(state, Repeated(u"&Plik &&x ", std::size_t(state.range(0))),
                [](String& text) { text = RemoveAmpersands(text); });
}
BENCHMARK(BM_RemoveAmpersands)->Apply(SetLengths);

void BM_CountOccurrences(benchmark::State& state)
{
    RunOnCopies(state, Repeated(u"abab ", std::size_t(state.range(0))),
                [](String& text) { benchmark::DoNotOptimize(CountOccurrences(u"ab", text)); });
}
BENCHMARK(BM_CountOccurrences)->Apply(SetLengths);

void BM_GetBarSeparatedItem(benchmark::State& state)
{
    const String text = Repeated(u"ab|", std::size_t(state.range(0)));
    const Integer last = static_cast<Integer>(text.size() / 3) - 1;
    RunOnCopies(state, text, [last](String& text) { benchmark::DoNotOptimize(GetBarSeparatedItem(text, last)); });
}
BENCHMARK(BM_GetBarSeparatedItem)->Apply(SetLengths);

void BM_FillTemplate(benchmark::State& state)
{
    const std::vector<String> pairs { u"{Firm}", u"Firma", u"{Program}", u"Program 7.2" };
    RunOnCopies(state, Repeated(u"{firm} {PROGRAM}{ENTER}", std::size_t(state.range(0))),
                [&pairs](String& text) { text = FillTemplate(text, pairs); });
}
BENCHMARK(BM_FillTemplate)->Apply(SetLengths);

void BM_AlignTextRight(benchmark::State& state)
{
    RunOnCopies(state, u"  " + Repeated(u"abc ", std::size_t(state.range(0))) + u"  ",
                [](String& text) { text = AlignTextRight(text, static_cast<Integer>(text.size() + 10), false); });
}
BENCHMARK(BM_AlignTextRight)->Apply(SetLengths);

void BM_StripLinkMarkup(benchmark::State& state)
{
    RunOnCopies(state, Repeated(u"!Lcel\u00A4link!l tekst \u00A4x\u00A4 ", std::size_t(state.range(0))),
                [](String& text) { text = StripLinkMarkup(text); });
}
BENCHMARK(BM_StripLinkMarkup)->Apply(SetLengths);

void BM_MarkupToPlainText(benchmark::State& state)
{
    RunOnCopies(state, Repeated(u"!Bgruby!b !C255\u00A4kolor!c !!x !^a!~ !Lc\u00A4l!l ", std::size_t(state.range(0))),
                [](String& text) { text = MarkupToPlainText(text, true); });
}
BENCHMARK(BM_MarkupToPlainText)->Apply(SetLengths);

} // namespace

BENCHMARK_MAIN();
