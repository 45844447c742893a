// Text measuring and drawing on a canvas: what every caption, cell and marked-up run costs.
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawText.h"

#include <benchmark/benchmark.h>

static void TextWidthOfAWord(benchmark::State& state)
{
    TCanvas canvas;
    for (auto _ : state) benchmark::DoNotOptimize(canvas.TextWidth(u"Zapisz zmiany"));
}
BENCHMARK(TextWidthOfAWord);

static void TextHeight(benchmark::State& state)
{
    TCanvas canvas;
    for (auto _ : state) benchmark::DoNotOptimize(canvas.TextHeight(u"Wy"));
}
BENCHMARK(TextHeight);

static void TextOutOnABitmap(benchmark::State& state)
{
    TBitmap bitmap(200, 40);
    for (auto _ : state) bitmap.Canvas().TextOut(2, 2, u"Zapisz zmiany");
}
BENCHMARK(TextOutOnABitmap);

static void DrawTextWrappedParagraph(benchmark::State& state)
{
    TBitmap bitmap(200, 200);
    const String text = u"Wprowadzona wartość nie mieści się w przedziale, popraw ją i spróbuj jeszcze raz.";
    for (auto _ : state) {
        TRect rect = Rect(0, 0, 200, 200);
        benchmark::DoNotOptimize(DrawTextW(bitmap.Canvas(), text.c_str(), -1, rect, DT_WORDBREAK));
    }
}
BENCHMARK(DrawTextWrappedParagraph);

static void RectangleAndLines(benchmark::State& state)
{
    TBitmap bitmap(100, 100);
    TCanvas& canvas = bitmap.Canvas();
    for (auto _ : state) {
        canvas.Rectangle(5, 5, 95, 30);
        canvas.MoveTo(0, 50);
        canvas.LineTo(100, 50);
    }
}
BENCHMARK(RectangleAndLines);

BENCHMARK_MAIN();
