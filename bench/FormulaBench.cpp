// One-shot evaluation of engineering formulas: each text is parsed and evaluated
// afresh, as the number conversions do with every text a user types, against
// muparser doing the same.
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Utf.h"
#include "tools/formula/CalcExpress.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct TFormulaPair {
    const char* Ours;
    const char* MuParser;   // nullptr: the same text
};

// Only the pair with tg gives muparser a text of its own, where muparser writes tan; every other
// pair shares one text.
constexpr std::array<TFormulaPair, 20> Formulas { {
    { "2*3.14159*0.05^2/4*sqrt(2*9.81*3)", nullptr },
    { "0.5*1.225*30^2*0.3*2.5", nullptr },
    { "9.81*1000*sqrt(2*9.81*12.5)/(0.62*0.785*0.1^2)", nullptr },
    { "210000*0.02^4*3.14159/64", nullptr },
    { "1/(2*3.14159*sqrt(0.001*0.0000047))", nullptr },
    { "(1.4-1)/1.4*ln(6.5)", nullptr },
    { "exp(-0.693/5730*10000)*100", nullptr },
    { "sin(0.5236)*cos(0.7854)+sqrt(3)/2", nullptr },
    { "1500*(1+0.05/12)^(12)-1500", nullptr },
    { "4*3.14159*0.0000001*500*2/(0.25)", nullptr },
    { "abs(-12.5*0.8)+sinh(0.3)*cosh(0.3)", nullptr },
    { "tanh(2.5)*9.81*2.5/(2*3.14159)", nullptr },
    { "sqrt(3^2+4^2)*sin(0.3)-cos(0.3)^2", nullptr },
    { "8.314*298.15*ln(101325/5000)/0.018", nullptr },
    { "(25-20)/(ln(25/20))*1.2*3.5", nullptr },
    { "0.023*10000^0.8*7^0.4*0.6/0.05", nullptr },
    { "2*3.14159*sqrt(0.5/9.81)*tg(0.2)", "2*3.14159*sqrt(0.5/9.81)*tan(0.2)" },
    { "1.2*4186*(80-15)/3600", nullptr },
    { "(0.5*7800*2^2*(0.15^2+0.1^2))/4", nullptr },
    { "exp(1.5)*sqrt(2.718)-sign(-3)*abs(2.5-7)", nullptr },
} };

std::vector<String> OurTexts()
{
    std::vector<String> texts;
    // The texts are stored as UTF-8 literals and converted to String once here, outside any timed
    // loop.
    for (const TFormulaPair& pair : Formulas) texts.push_back(Utf8ToString(pair.Ours));
    return texts;
}

std::vector<std::string> MuParserTexts()
{
    std::vector<std::string> texts;
    // A null MuParser entry falls back to the Ours text, so both lists stay the same length and
    // index i names the same formula in each.
    for (const TFormulaPair& pair : Formulas) texts.emplace_back(pair.MuParser ? pair.MuParser : pair.Ours);
    return texts;
}

// Both evaluators must agree before their speed means anything.
bool ResultsAgree()
{
    // The texts write their decimals with a point, so the separator is set to match before any of
    // them is parsed; BM_CalcExpressOneShot gets this setting only because it calls this function
    // before its own loop.
    FormatSettings().DecimalSeparator = u'.';
    TQNCalcExpress calc(nullptr);
    mu::Parser parser;
    const std::vector<String> ours = OurTexts();
    const std::vector<std::string> theirs = MuParserTexts();
    for (std::size_t i = 0; i < ours.size(); ++i) {
        // HasError is checked right after SetFormula, so a text our parser rejects ends the check
        // before GetValue is asked for a value.
        calc.SetFormula(ours[i]);
        if (calc.HasError) return false;
        parser.SetExpr(theirs[i]);
        const double a = calc.GetValue();
        const double b = parser.Eval();
        // The tolerance is relative to muparser's value: for b = 100, up to 1e-10 of difference
        // passes, and for b = 0 only an exact match does.
        if (std::fabs(a - b) > 1e-12 * std::fabs(b)) return false;
    }
    return true;
}

void BM_CalcExpressOneShot(benchmark::State& state)
{
    // Only this benchmark checks agreement, so a disagreement marks it as errored while
    // BM_MuParserOneShot still runs and reports.
    if (!ResultsAgree()) {
        state.SkipWithError("the evaluators disagree");
        return;
    }
    TQNCalcExpress calc(nullptr);
    const std::vector<String> texts = OurTexts();
    // Each iteration parses and evaluates all 20 texts in turn on one reused object, so every
    // SetFormula parses its text again.
    for (auto _ : state) {
        for (const String& text : texts) {
            calc.SetFormula(text);
            benchmark::DoNotOptimize(calc.GetValue());
        }
    }
    // Every iteration handles all 20 texts, so 1000 iterations count as 20000 items and the
    // items-per-second figure is per formula.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_CalcExpressOneShot);

void BM_MuParserOneShot(benchmark::State& state)
{
    mu::Parser parser;
    const std::vector<std::string> texts = MuParserTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            parser.SetExpr(text);
            benchmark::DoNotOptimize(parser.Eval());
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(texts.size()));
}
BENCHMARK(BM_MuParserOneShot);

} // namespace

BENCHMARK_MAIN();
