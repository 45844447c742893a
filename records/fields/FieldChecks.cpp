/*
 * Validates a field's text by letting its OnCheckText handler judge first, recording what failed
 * in the shared CheckResult. CheckText and HandlerOrDefaultCheckText both run the handler through
 * RunCheckHandler, but differ in trimming and in when the default check runs. CheckRequiredText
 * adds the blank case, and IsValid applies all this to the field's current text.
 */
#include "records/fields/CustomQNField.h"

#include "platform/rtl/StrUtils.h"
#include "tools/messages/CheckResult.h"
#include "tools/text/TextUtils.h"

namespace {

constexpr Byte kBooleanDataType = 6;
// Added to a kind that the field's own check handler gave.
constexpr Byte kHandlerResultBit = 0x40;

// Only 0 and the handler bit alone pass: 0x40 is valid, 0x41 is not.
bool IsValidResult(Byte result) { return (result & ~kHandlerResultBit) == 0; }

// Runs the field's OnCheckText on Checked (trimmed when Trimmed), and once more on
// the field's own text when the handler asks for it; Checked is left as the text
// judged last. Answers the handler's result.
Byte RunCheckHandler(TCustomQNField& field, String& checked, bool validateStrict, bool showErrMsg, bool trimmed,
    bool& useDefaultProc)
{
    Byte result = 0;
    auto run = [&] {
        // Cleared before each run, so a retry starts without the first run's kind or retry
        // request.
        CheckResult->Clear();
        result = 0;
        useDefaultProc = false;
        field.OnCheckText(&field, showErrMsg, validateStrict, trimmed ? Trim(checked) : checked, result, useDefaultProc);
    };
    run();
    // Retries only after a failure, and only once, since the second run's retry request is never
    // read.
    if (result != 0 && CheckResult->RetryWithFieldText) {
        checked = field.GetText();
        run();
    }
    return result;
}

} // namespace

Byte TCustomQNField::CheckText(const String& text, bool validateStrict, bool showErrMsg)
{
    TCheckingScope depth(*this);
    CheckResult->Clear();
    // Without a handler the text passes at once; the default check is not run here.
    if (!OnCheckText) return 0;

    String checked = text;
    bool useDefaultProc = false;
    const Byte result = RunCheckHandler(*this, checked, validateStrict, showErrMsg, false, useDefaultProc);
    // Checked may by now be the field's own text, if the handler asked for a retry.
    if (useDefaultProc) return DefaultCheckText(checked, validateStrict, showErrMsg);
    if (result == 0) return 0;
    CheckResult->SetKind(result);
    CheckResult->DataType = GetDataType();
    CheckResult->SetEnteredText(checked);
    // Marks the kind as the handler's: a kind of 3 comes back as 0x43.
    return result | kHandlerResultBit;
}

Byte TCustomQNField::HandlerOrDefaultCheckText(const String& text, bool validateStrict, bool showErrMsg)
{
    TCheckingScope depth(*this);
    if (!OnCheckText) return DefaultCheckText(text, validateStrict, showErrMsg);

    String checked = text;
    bool useDefaultProc = false;
    const Byte result = RunCheckHandler(*this, checked, validateStrict, showErrMsg, true, useDefaultProc);
    if (result != 0) {
        if (CheckResult->Kind() != result) CheckResult->SetKind(result);
        CheckResult->DataType = GetDataType();
        CheckResult->SetEnteredText(checked);
    }
    // The default check runs even after a failing handler result, and its answer replaces the
    // handler's.
    if (useDefaultProc) return DefaultCheckText(checked, validateStrict, showErrMsg);
    return result == 0 ? 0 : result | kHandlerResultBit;
}

Byte TCustomQNField::DefaultCheckText(const String&, bool, bool)
{
    CheckResult->Clear();
    return 0;
}

Byte TCustomQNField::CheckTextValue(const String& text, bool validateStrict, bool showErrMsg, Integer& value)
{
    // Value is zeroed first, so it never keeps the caller's number.
    value = 0;
    return DefaultCheckText(text, validateStrict, showErrMsg);
}

Byte TCustomQNField::CheckRequiredText(const String& text, bool showErrMsg)
{
    TCheckingScope depth(*this);
    // Non-blank text is checked strictly; blank text fails as ckNoValue without asking the
    // handler.
    if (!IsBlank(text)) return CheckText(text, true, showErrMsg);
    return ReportNoValue(showErrMsg);
}

Byte TCustomQNField::ReportNoValue(bool showErrMsg)
{
    CheckResult->Clear();
    CheckResult->SetKind(ckNoValue);
    CheckResult->DataType = GetDataType();
    if (showErrMsg) {
        CheckResult->FieldName = GetCaption();
        ShowCheckResult();
    }
    return ckNoValue;
}

// A text that fails may still stand for the field's default value, which is
// judged by its display text.
bool TCustomQNField::IsValid(bool showErrMsg)
{
    TCheckingScope depth(*this);
    if (GetDataType() == kBooleanDataType) return true;

    String text = GetText();
    if (!text.empty()) {
        const Byte result = CheckRequiredText(text, showErrMsg);
        // A failing text stands unless the field holds its default value.
        if (result == 0 || !IsDefaultValue()) return IsValidResult(result);
    } else if (!IsDefaultValue()) {
        return IsValidResult(CheckRequiredText(text, showErrMsg));
    }
    GetValueText(text, true);
    // Compared with 0 here, so the handler bit alone counts as a failure.
    return CheckRequiredText(text, showErrMsg) == 0;
}

bool TCustomQNField::IsValidSilent() { return IsValid(false); }
