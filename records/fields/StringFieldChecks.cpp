/*
 * Validates string field text: DefaultCheckText rejects only a blank text in strict mode, while
 * CheckText checks a blank input as the trimmed display text, runs OnCheckText up to four times as
 * CheckResult's retry flags direct, and shows a handler failure at most once at the end.
 */
#include "records/fields/StringField.h"

#include "platform/rtl/StrUtils.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/text/TextUtils.h"

namespace {

// OR'd into a handler's failure code so callers can tell it apart; a handler result of 3 returns
// 0x43.
constexpr Byte StringCheckByHandler = 0x40;

} // namespace

Byte TCustomStringField::DefaultCheckText(const String& text, bool validateStrict, bool showErrMsg)
{
    TCheckingScope depth(*this);
    CheckResult->Clear();
    if (!validateStrict || !IsBlank(text)) return 0;
    CheckResult->SetKind(ckNoValue);
    CheckResult->DataType = GetDataType();
    if (showErrMsg) ShowCheckResult();
    return ckNoValue;
}

// The handler sees no message switch of its own: a failure is shown here, once,
// after the retries.
Byte TCustomStringField::CheckText(const String& text, bool validateStrict, bool showErrMsg)
{
    TCheckingScope depth(*this);
    String checked = IsBlank(text) ? Trim(GetDisplayText()) : text;
    if (!OnCheckText) return DefaultCheckText(checked, validateStrict, showErrMsg);

    Byte result = 0;
    bool useDefaultProc = false;
    const auto runHandler = [&] {
        // Each run starts from a cleared CheckResult, so the retry flags read afterwards come from
        // the latest run.
        CheckResult->Clear();
        result = 0;
        useDefaultProc = false;
        OnCheckText(this, false, validateStrict, checked, result, useDefaultProc);
    };
    runHandler();
    if (result != 0 && CheckResult->RetryWithFieldText) {
        checked = GetText();
        runHandler();
    }
    if (result == 0 && CheckResult->RetryWithEnteredText) {
        checked = CheckResult->EnteredText;
        runHandler();
        if (result != 0 && CheckResult->RetryWithFieldText) {
            checked = GetText();
            runHandler();
        }
    }
    if (result != 0) {
        // Kind 11 carries the handler's own text, which a new kind would clear.
        if (CheckResult->Kind() != result && result != ckCustom) CheckResult->SetKind(result);
        CheckResult->DataType = GetDataType();
        CheckResult->SetEnteredText(checked);
        CheckResult->AddStrParam(checked);
        if (showErrMsg) ShowCheckResult();
    }
    // DefaultCheckText clears CheckResult again and its result replaces the handler's, even after
    // a failure was shown.
    if (useDefaultProc) return DefaultCheckText(checked, validateStrict, showErrMsg);
    return result == 0 ? 0 : static_cast<Byte>(result | StringCheckByHandler);
}
