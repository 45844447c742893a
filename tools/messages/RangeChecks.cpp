/*
 * Checks numbers against an inclusive range, records a failure in the global CheckResult and can
 * show an error box. CheckValueRequiredInRange adds a missing-value check on top of
 * CheckValueInRange, and CheckNumTextInRange parses the text first. All three dereference
 * CheckResult, so CreateCheckResult must have run.
 */
#include "tools/messages/RangeChecks.h"

#include "tools/messages/CheckResult.h"
#include "tools/messages/ConversionMessages.h"
#include "tools/messages/Messages.h"
#include "tools/numbers/NoValues.h"
#include "tools/numbers/NumberText.h"

namespace {

constexpr Byte kFloatDataType = 7;

bool InRange(Double value, Double min, Double max)
{
    // Example: 5 passes in 0..5 because the bounds are inclusive, and any value passes with min 1
    // and max 0.
    return IsNoFloatValue(value) || (min <= value && value <= max) || min > max;
}

} // namespace

bool CheckValueInRange(Integer msgId, Double value, Double min, Double max)
{
    CheckResult->Clear();
    if (InRange(value, min, max))
        return true;
    CheckResult->SetKind(ckOutOfRange);
    CheckResult->DataType = kFloatDataType;
    CheckResult->Value = value;
    CheckResult->Min = min;
    CheckResult->Max = max;
    if (msgId >= 0)
        ErrorBoxId(msgId > 0 ? msgId : MsgValueOutOfRange, { value, min, max }, false);
    return false;
}

bool CheckValueRequiredInRange(Integer msgId, Double value, Double min, Double max)
{
    if (!CheckValueInRange(msgId, value, min, max))
        return false;
    if (!IsNoFloatValue(value))
        return true;
    // Reached only for the no-value marker, which CheckValueInRange let pass after clearing the
    // result, so SetKind starts from an empty result.
    CheckResult->SetKind(ckNoValue);
    CheckResult->DataType = kFloatDataType;
    CheckResult->Value = value;
    ErrorBoxIdNoArgs(MsgNoNumber, false);
    return false;
}

bool CheckNumTextInRange(StringView text, Integer msgId, Double min, Double max)
{
    Double number = NoFloatValue;
    if (NumTextToFloat(text, number))
        return CheckValueInRange(msgId, number, min, max);
    CheckResult->SetEnteredText(text);
    return false;
}
