/*
 * Decides whether a typed text may become the lookup field's value. CheckText hands the text to a
 * handler or to DefaultCheckText, which accepts a blank text or any text when there is no list,
 * and otherwise looks the trimmed text up among the items. On a miss, NotInList either accepts a
 * number or fills CheckResult with kind 10 and shows it.
 */
#include "records/lookups/LookUpField.h"

#include "platform/rtl/StrUtils.h"
#include "records/lookups/CustomLookUp.h"
#include "tools/messages/CheckResult.h"
#include "tools/numbers/NumberText.h"
#include "tools/text/TextUtils.h"

Byte TCustomLookUpField::CheckText(const String& text, bool validateStrict, bool showErrMsg)
{
    return HandlerOrDefaultCheckText(text, validateStrict, showErrMsg);
}

Byte TCustomLookUpField::NotInList(const String& text, bool showErrMsg)
{
    Integer number = 0;
    // With AcceptNotLookUpValues, a text such as "42" that parses as an integer passes, leaving
    // CheckResult as DefaultCheckText cleared it.
    if (AcceptNotLookUpValues && NumTextToIntMsg(text, false, number)) return 0;
    // The search may have run other checks: a failure of the same kind would keep their texts.
    CheckResult->Clear();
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
    if (!LookUpList() || IsBlank(text)) return 0;
    return IndexOfText(Trim(text)) < 0 ? NotInList(text, showErrMsg) : 0;
}

Byte TCustomLookUpField::CheckRequiredText(const String& text, bool showErrMsg)
{
    TCheckingScope depth(*this);
    // Only a field that holds no value reports itself; otherwise the inherited check of the text
    // decides.
    if (GetAsInteger() != NoIntegerValue) return inherited::CheckRequiredText(text, showErrMsg);
    return ReportNoValue(showErrMsg);
}
