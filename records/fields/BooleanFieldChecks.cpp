/*
 * Checks a text typed for a boolean field. CheckText hands the text to the field's handler or to
 * DefaultCheckText. DefaultCheckText accepts a blank text or any trimmed text that
 * CheckBooleanText finds among BooleanTexts, and otherwise answers the check result's kind.
 */
#include "records/fields/BooleanField.h"

#include "platform/rtl/StrUtils.h"
#include "tools/messages/CheckResult.h"
#include "tools/messages/Messages.h"
#include "tools/messages/MessagesSwitch.h"
#include "tools/text/TextUtils.h"

Byte TCustomBooleanField::CheckText(const String& text, bool validateStrict, bool showErrMsg)
{
    return HandlerOrDefaultCheckText(text, validateStrict, showErrMsg);
}

Byte TCustomBooleanField::DefaultCheckText(const String& text, bool, bool showErrMsg)
{
    CheckResult->Clear();
    const TMessagesSwitch quiet(false);
    TCheckingScope depth(*this);
    if (IsBlank(text)) {
        CheckResult->Clear();
        return 0;
    }
    bool value = false;
    // On a match the answer is 0 and nothing is shown, whatever CheckBooleanText left in the check
    // result.
    if (CheckBooleanText(Trim(text), BooleanTexts(), value)) return 0;
    // The kind is read before ShowCheckResult runs, so the answer does not depend on what showing
    // does to the result.
    const auto kind = static_cast<Byte>(CheckResult->Kind());
    if (showErrMsg) {
        MessagesEnabled = true;
        CheckResult->FieldName = GetCaption();
        ShowCheckResult();
    }
    return kind;
}
