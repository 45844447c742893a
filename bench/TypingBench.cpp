// Typing at the end of a long text, and pasting a long text, in the platform's
// edit and memo and in the field-bound edit. Each key is delivered, handled and
// painted; "per_key" should be the same over texts of 100, 1,000 and 10,000
// characters, and a paste of 32,768 characters should take well under a second.
// "memo_bars" is a memo with both scroll bars and no wrapping, whose horizontal
// bar follows the widest row.
#include "bench/BenchUnits.h"
#include "controls/ControlUnits.h"
#include "platform/os/RegistryHive.h"
#include "platform/stdctrls/Clipboard.h"
#include "platform/stdctrls/CustomMemo.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Input.h"
#include "records/QNDBControls.h"
#include "records/RecordUnits.h"
#include "records/fields/QNDBRecord.h"
#include "records/fields/StringField.h"
#include "tools/startup/ProgramUnits.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

// Count characters of words; with Lines, a line break after about every 60.
String LongText(Integer count, bool lines)
{
    String text;
    while (static_cast<Integer>(text.size()) < count) {
        if (lines && text.size() % 62 == 60) text += u"\r\n";
        else text += static_cast<char16_t>(text.size() % 7 == 6 ? u' ' : u'a' + text.size() % 26);
    }
    text.resize(static_cast<std::size_t>(count));
    return text;
}

enum TTypedControl { tcEdit, tcMemo, tcBoundEdit, tcMemoBars };

bool IsMemo(TTypedControl kind) { return kind == tcMemo || kind == tcMemoBars; }

// A shown form with one focused control of the kind, holding Text, caret at the end.
class TTypingForm {
public:
    TTypingForm(TTypedControl kind, const String& text)
    {
        FForm = new TForm(Application);
        FForm->SetBounds(100, 100, 420, 260);
        if (kind == tcBoundEdit) {
            auto* record = new TQNDBRecord(FForm);
            auto* field = new TDataStringField(FForm);
            field->SetName(u"Tekst");
            field->SetRecord(record);
            field->SetAsString(text);
            auto* edit = new TQNDBEdit(FForm);
            edit->SetParent(FForm);
            edit->SetQNField(field);
            Control = edit;
        } else if (kind == tcEdit) {
            Control = new TEdit(FForm);
        } else {
            auto* memo = new TMemo(FForm);
            if (kind == tcMemoBars) {
                memo->SetScrollBars(ssBoth);
                memo->SetWordWrap(false);
            }
            Control = memo;
        }
        if (kind != tcBoundEdit) {
            Control->SetParent(FForm);
            Control->SetText(text);
        }
        Control->SetBounds(10, 10, 380, IsMemo(kind) ? 200 : 25);
        FForm->Show();
        Control->SetFocus();
        Application->ProcessMessages();
        Control->SetSelStart(static_cast<Integer>(Control->GetText().size()));
        Application->ProcessMessages();
    }
    ~TTypingForm() { delete FForm; }
    TTypingForm(const TTypingForm&) = delete;
    TTypingForm& operator=(const TTypingForm&) = delete;

    TCustomEdit* Control;

private:
    TBenchUnits FUnits;
    TForm* FForm;
};

// Handles what is queued and paints what the control marked for painting.
void Deliver(TCustomEdit& control)
{
    Application->ProcessMessages();
    control.Update();
}

void BM_TypeAtEnd(benchmark::State& state, TTypedControl kind)
{
    const auto length = static_cast<Integer>(state.range(0));
    TTypingForm form(kind, LongText(length, IsMemo(kind)));
    TCustomEdit& control = *form.Control;
    for (auto _ : state) {
        InjectChar(u'7');
        Deliver(control);
        InjectKeyDown(VK_BACK);
        InjectKeyUp(VK_BACK);
        Deliver(control);
    }
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(state.iterations()) * 2,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["length"] = static_cast<double>(control.GetText().size());
}
BENCHMARK_CAPTURE(BM_TypeAtEnd, edit, tcEdit)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TypeAtEnd, memo, tcMemo)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TypeAtEnd, bound_edit, tcBoundEdit)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TypeAtEnd, memo_bars, tcMemoBars)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Ctrl+V of 32,768 characters into an empty control, delivered and painted.
void BM_Paste(benchmark::State& state, TTypedControl kind)
{
    TTypingForm form(kind, u"");
    TCustomEdit& control = *form.Control;
    const String text = LongText(32768, IsMemo(kind));
    for (auto _ : state) {
        state.PauseTiming();
        control.SetText(u"");
        Clipboard().SetAsText(text);
        Deliver(control);
        state.ResumeTiming();
        control.PasteFromClipboard();
        Deliver(control);
    }
    state.counters["length"] = static_cast<double>(control.GetText().size());
}
BENCHMARK_CAPTURE(BM_Paste, edit, tcEdit)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Paste, memo, tcMemo)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Paste, bound_edit, tcBoundEdit)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
