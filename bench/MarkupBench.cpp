// Marked-up text: measuring, wrapping and drawing against the plain platform
// DrawText of the same text without codes, at 200, 2000 and 20000 characters.
#include "platform/graphics/Graphics.h"
#include "tools/markup/Markup.h"

#include <benchmark/benchmark.h>

namespace {

// 200 characters with 10 codes: styles, a colour, a step, the symbol mode.
String MarkedUpUnit()
{
    // The literal is padded with dots up to 200 code units and then cut to exactly 200, so each
    // unit has the same length however the literal is edited.
    String unit = u"Pole !Bnapięcia!b wynosi !C255\u00A4230 V!c przy mocy P!-max!= równej 5 kW; "
                  u"!Iuwaga!i na x!+2!= oraz !^abg!~ w opisie. ";
    while (unit.size() < 200)
        unit += u'.';
    return unit.substr(0, 200);
}

String MarkedUpText(std::size_t length)
{
    // The unit is repeated whole until the text reaches Length; since 200, 2000 and 20000 are
    // multiples of 200, the text ends exactly at Length (2000 gives ten units).
    const String unit = MarkedUpUnit();
    String text;
    while (text.size() < length)
        text += unit;
    return text;
}

// Every benchmark sets the same face and size, so the markup and plain rows measure the same
// glyphs.
void ConfigureFont(TCanvas& canvas)
{
    canvas.Font().SetName(u"Tahoma");
    canvas.Font().SetSize(9);
}

void SetLengths(benchmark::internal::Benchmark* benchmark)
{
    // Complexity(oN) fits the times against N, so each benchmark that applies this must also call
    // SetComplexityN with its length.
    benchmark->Arg(200)->Arg(2000)->Arg(20000)->Complexity(benchmark::oN);
}

void BM_MeasureMarkupWidth(benchmark::State& state)
{
    TCanvas canvas;
    ConfigureFont(canvas);
    // The text is built once, outside the timed loop; only the measuring is timed.
    const String text = MarkedUpText(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MeasureMarkupWidth(canvas, text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MeasureMarkupWidth)->Apply(SetLengths);

void BM_CalcMarkupTextRectWrapped(benchmark::State& state)
{
    TCanvas canvas;
    ConfigureFont(canvas);
    const String text = MarkedUpText(std::size_t(state.range(0)));
    for (auto _ : state) {
        TRect rect;
        CalcMarkupTextRect(canvas, text, true, rect, 300);
        benchmark::DoNotOptimize(rect);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_CalcMarkupTextRectWrapped)->Apply(SetLengths);

// Draws Text wrapped into a 300-pixel column of a bitmap, with Draw.
template <typename TDraw>
void DrawWrapped(benchmark::State& state, const String& text, TDraw draw)
{
    // The bitmap is wider than the 300-pixel column, so the wrapped text always fits across it.
    TBitmap bitmap(320, 240);
    ConfigureFont(bitmap.Canvas());
    for (auto _ : state) {
        // The draw call takes the rectangle by reference, so it is reset each iteration and every
        // round gets the same input.
        TRect rect = Rect(0, 0, 300, 240);
        draw(bitmap.Canvas(), text.c_str(), rect);
    }
    state.SetComplexityN(state.range(0));
}

void BM_DrawMarkupTextWrapped(benchmark::State& state)
{
    DrawWrapped(state, MarkedUpText(std::size_t(state.range(0))), [](TCanvas& canvas, const WideChar* text, TRect& rect) {
        MarkupDrawText(canvas, text, -1, rect, DT_WORDBREAK);
    });
}
BENCHMARK(BM_DrawMarkupTextWrapped)->Apply(SetLengths);

// The baseline: the same text without codes through the platform call.
void BM_PlainDrawTextWrapped(benchmark::State& state)
{
    // The codes are stripped once, untimed, so the baseline times only the platform draw of the
    // same visible text.
    const String plain = MarkupToPlainText(MarkedUpText(std::size_t(state.range(0))), false);
    DrawWrapped(state, plain, [](TCanvas& canvas, const WideChar* text, TRect& rect) {
        // With -1, DrawTextW takes the text as nul-terminated, which c_str() provides.
        DrawTextW(canvas, text, -1, rect, DT_WORDBREAK);
    });
}
BENCHMARK(BM_PlainDrawTextWrapped)->Apply(SetLengths);

void BM_MarkupToPlainText(benchmark::State& state)
{
    const String text = MarkedUpText(std::size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(MarkupToPlainText(text, true));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MarkupToPlainText)->Apply(SetLengths);

} // namespace

BENCHMARK_MAIN();
