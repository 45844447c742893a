/*
 * Checks entered text against a lookup field. CheckText runs the field's OnCheckText handler on
 * the trimmed text, possibly a second time on the field's own text, records a failure in
 * CheckResult and tags it with 0x40. Without a handler, or when the handler asks for it,
 * DefaultCheckText looks up the trimmed text and reports a miss through NotInList.
 * CheckRequiredText first demands an integer value. Each entry point holds a TCheckingScope while
 * it runs.
 */
#include "records/LookUpField.h"

#include "platform/rtl/StrUtils.h"
#include "records/CustomLookUp.h"
#include "tools/messages/CheckResult.h"
#include "tools/numbers/NumberText.h"
#include "tools/text/TextUtils.h"

namespace {

// Added to a kind that the field's own check handler gave.
constexpr Byte kLookUpCheckHandlerBit = 0x40;

} // namespace

Byte TCustomLookUpField::CheckText(const String& text, bool validateStrict, bool showErrMsg)
{
    TCheckingScope depth(*this);
    if (!OnCheckText) return DefaultCheckText(text, validateStrict, showErrMsg);

    String checked = text;
    Byte result = 0;
    bool useDefaultProc = false;
    auto runHandler = [&] {
        // The result is cleared on every run, so a retry cannot carry over the first run's kind or
        // flag.
        CheckResult->Clear();
        result = 0;
        useDefaultProc = false;
        OnCheckText(this, showErrMsg, validateStrict, Trim(checked), result, useDefaultProc);
    };
    runHandler();
    // The handler may ask once to judge the field's own text instead.
    if (result != 0 && CheckResult->RetryWithFieldText) {
        checked = GetText();
        runHandler();
    }
    if (result != 0) {
        if (CheckResult->Kind() != result) CheckResult->SetKind(result);
        CheckResult->DataType = GetDataType();
        CheckResult->SetEnteredText(checked);
    }
    if (useDefaultProc) return DefaultCheckText(checked, validateStrict, showErrMsg);
    // A handler kind of 3 returns 0x43; a result of 0 stays 0.
    return result == 0 ? 0 : result | kLookUpCheckHandlerBit;
}

Byte TCustomLookUpField::NotInList(const String& text, bool showErrMsg)
{
    Integer number = 0;
    // With AcceptNotLookUpValues set, text that parses as a number passes even when it matches no
    // item.
    if (AcceptNotLookUpValues && NumTextToIntMsg(text, false, number)) return 0;
    CheckResult->SetKind(ckNotInList);
    CheckResult->DataType = GetDataType();
    CheckResult->SetEnteredText(Trim(text));
    CheckResult->LookupName = LookUpList()->Caption;
    if (showErrMsg) {
        CheckResult->FieldName = GetCaption();
        ShowCheckResult();
    }
    return ckNotInList;
}

Byte TCustomLookUpField::DefaultCheckText(const String& text, bool, bool showErrMsg)
{
    TCheckingScope depth(*this);
    CheckResult->Clear();
    // A field without a list, or blank text, passes the check.
    if (!LookUpList() || IsBlank(text)) return 0;
    return IndexOfText(Trim(text)) < 0 ? NotInList(text, showErrMsg) : 0;
}

Byte TCustomLookUpField::CheckRequiredText(const String& text, bool showErrMsg)
{
    TCheckingScope depth(*this);
    // Without a value (NoIntegerValue) the text is not checked at all, and ReportNoValue answers
    // instead.
    if (GetAsInteger() != NoIntegerValue) return inherited::CheckRequiredText(text, showErrMsg);
    return ReportNoValue(showErrMsg);
}
